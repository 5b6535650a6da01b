// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings screen: what it shows when opened, the language arrows, the
// music box, OK, CANCEL and Escape, the full-screen pauses, and the display
// kind and window size controls with the reopening of the screen.

#include "i18n/Catalogue.h"
#include "presentation/ScreenModes.h"
#include "presentation/Sprites.h"
#include "support/SceneHelpers.h"

#include <algorithm>
#include <filesystem>

namespace glimmer::testing {
namespace {

std::int64_t HitHeight(ButtonEntry entry)
{
    return entry == EntrySettingsOk || entry == EntrySettingsCancel ? 40 : 20;
}

class SettingsTest : public SceneFixture {
protected:
    void ThreeLanguages() { WriteLanguages({{"en_GB", "English"}, {"de_DE", "Deutsch"}, {"fr_FR", "Francais"}}); }
    void StartInMenu(std::vector<std::string> arguments = {})
    {
        StartToLoop(std::move(arguments));
        SkipToMenu();
    }
    void OpenSettings()
    {
        ClickEntry(EntrySettings, 80);
        ASSERT_EQ(g_->Scene, SceneSettings);
    }
    void Click(ButtonEntry entry) { ClickEntry(entry, HitHeight(entry)); }
    std::int64_t RowOf(const std::string& code) const
    {
        const auto& rows = g_->LanguageRows.Rows;
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&code](const LanguageRow& row) { return row.Code == code; });
        return found == rows.end() ? -1 : found - rows.begin();
    }
    std::int64_t ClipRow(int strip) const { return fake_.Sprites.ByNumber.at(strip).ClipY / 30; }
    // Moves the pending language with the arrows until it stands on row.
    void MoveLanguageTo(std::int64_t row)
    {
        for (int step = 0; step < 5 && g_->LanguageIndex != row; ++step) {
            Click(g_->LanguageIndex < row ? EntryNextLanguage : EntryPreviousLanguage);
        }
        ASSERT_EQ(g_->LanguageIndex, row);
    }
    // A row other than that of the current language.
    std::int64_t OtherRow() const { return RowOf(g_->Language) == 0 ? 2 : 0; }
    bool Drawn(const DrawCall& call) const
    {
        const auto overlay = Overlay();
        return std::find(overlay.begin(), overlay.end(), call) != overlay.end();
    }
    // A greyed arrow on the language row: the cards row below greys its own.
    bool LanguageArrowGreyed(int sprite) const
    {
        return Drawn({"draw", sprite, Mx() + (sprite == SpriteLeftOff ? 274 : 574), My() + 235, 255});
    }
    bool DrawnSprite(int sprite) const
    {
        const auto overlay = Overlay();
        return std::any_of(overlay.begin(), overlay.end(), [sprite](const DrawCall& c) { return c.Sprite == sprite; });
    }
    std::int64_t Count(const std::string& line) const
    {
        const auto lines = LogLines();
        return std::count(lines.begin(), lines.end(), line);
    }
};

// --- Opening -------------------------------------------------------------------

TEST_F(SettingsTest, DisplayRowsAreLabelledInTheLanguageOrElseInEnglish)
{
    const auto drawn = [this](const std::string& text) {
        return std::count(fake_.Text.TextsDrawn.begin(), fake_.Text.TextsDrawn.end(), text);
    };
    // These language files predate the two labels: English stands in.
    StartInMenu();
    EXPECT_EQ(drawn("Display"), 1);
    EXPECT_EQ(drawn("Window size"), 1);

    auto texts = EnglishTexts();
    texts["tMenuDISPLAY"] = "Affichage";
    texts["tMenuWINDOWSIZE"] = "Taille de fenetre";
    WriteZip(gameDir_ + "GlimmerdeckLanguages.zelk", {{"en_GB.language", LanguageFile("English", texts)}});
    fake_.Text.TextsDrawn.clear();
    g_ = std::make_unique<GameState>(fake_.Hand());
    StartInMenu();
    EXPECT_EQ(drawn("Affichage"), 1);
    EXPECT_EQ(drawn("Taille de fenetre"), 1);
    EXPECT_EQ(drawn("Display"), 0);
}

TEST_F(SettingsTest, OverlayShowsTheCurrentValuesInItsOrder)
{
    UseWindowedDisplay();
    StartInMenu();
    OpenSettings();
    Pass();
    // At 1280x720 the 678x640 panel stands at (301, 40). The fake measures 10 pixels
    // a character in the buttons' font and 20 in the menu font: "Settings" is 160
    // wide, centred at 560; CANCEL, 60 wide, ends 100 inside the panel's right edge
    // at 979, so it starts at 819; both stand below the last row, 580 down the
    // panel. The rest are fixed offsets from the panel.
    const std::vector<DrawCall> expected = {
        {"blend", SpriteDimming, 0, 0, 128},
        {"blend", SpriteMenuShadow, 304, 43, 128},
        {"blend", SpriteMenu, 301, 40, 255},
        {"draw", SpriteSettings, 560, 180, 255},
        {"draw", SpriteGradient, 360, 256, 255},
        {"draw", SpriteSettingsBody, 375, 260, 255},
        {"draw", SpriteOk, 401, 620, 255},
        {"draw", SpriteCancel, 819, 620, 255},
        {"draw", SpriteLanguageStrip, 595, 270, 255},
        // One language: both arrows greyed.
        {"draw", SpriteLeftOff, 575, 275, 255},
        {"draw", SpriteRightOff, 875, 275, 255},
        {"draw", SpriteBoxTicked, 575, 315, 255},
    };
    const auto overlay = Overlay();
    ASSERT_GE(overlay.size(), expected.size());
    EXPECT_EQ(std::vector<DrawCall>(overlay.begin(), overlay.begin() + static_cast<long>(expected.size())), expected);
    const auto& strip = fake_.Sprites.ByNumber.at(SpriteLanguageStrip);
    EXPECT_EQ(strip.ClipY, 0);
    EXPECT_EQ(strip.ClipW, 280);
    EXPECT_EQ(strip.ClipH, 30);
}

TEST_F(SettingsTest, MusicOffShowsTheEmptyBox)
{
    WritePrefs("Music = 0\nGameScreen = 1\n");
    StartInMenu();
    OpenSettings();
    Pass();
    // 274 and 275 from the panel's corner at (301, 40).
    EXPECT_TRUE(Drawn({"draw", SpriteBox, 575, 315, 255}));
    EXPECT_FALSE(Drawn({"draw", SpriteBoxTicked, 575, 315, 255}));
    // The sound effects' box, one row below, keeps its own tick.
    EXPECT_TRUE(Drawn({"draw", SpriteBoxTicked, 575, 355, 255}));
    EXPECT_EQ(g_->PendingMusic, 0);
}

class OpenLanguageTest : public SettingsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OpenLanguageTest, TheStripShowsTheCurrentRowAndTheEndsAreGreyed)
{
    ThreeLanguages();
    WritePrefs(std::string("Language = ") + GetParam() + "\nGameScreen = 1\n");
    StartInMenu();
    ASSERT_EQ(g_->Language, GetParam());
    OpenSettings();
    Pass();
    const std::int64_t row = RowOf(GetParam());
    ASSERT_GE(row, 0);
    EXPECT_EQ(fake_.Sprites.ByNumber.at(SpriteLanguageStrip).TexH, 90);
    EXPECT_EQ(ClipRow(SpriteLanguageStrip), row);
    EXPECT_EQ(g_->LanguageIndex, row);
    EXPECT_EQ(g_->PendingLanguage, GetParam());
    EXPECT_EQ(LanguageArrowGreyed(SpriteLeftOff), row == 0);
    EXPECT_EQ(LanguageArrowGreyed(SpriteRightOff), row == 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, OpenLanguageTest, ::testing::Values("en_GB", "de_DE", "fr_FR"));

// --- Language arrows, CANCEL, Escape, OK -------------------------------------------

TEST_F(SettingsTest, WithOneLanguageTheArrowsDoNothing)
{
    StartInMenu();
    OpenSettings();
    const auto before = SleepCount();
    Click(EntryPreviousLanguage);
    Click(EntryNextLanguage);
    EXPECT_EQ(g_->PendingLanguage, "en_GB");
    EXPECT_EQ(g_->LanguageIndex, 0);
    EXPECT_EQ(ClipRow(SpriteLanguageStrip), 0);
    EXPECT_EQ(SleepCount(), before) << "an arrow that cannot move does not pause";
}

TEST_F(SettingsTest, ArrowsStopAtBothEnds)
{
    ThreeLanguages();
    UseWindowedDisplay();
    StartInMenu();
    OpenSettings();
    MoveLanguageTo(0);
    Click(EntryPreviousLanguage);
    EXPECT_EQ(g_->LanguageIndex, 0);
    EXPECT_EQ(g_->PendingLanguage, g_->LanguageRows.Rows[0].Code);
    Pass();
    EXPECT_TRUE(LanguageArrowGreyed(SpriteLeftOff));
    EXPECT_FALSE(LanguageArrowGreyed(SpriteRightOff));
    MoveLanguageTo(2);
    Click(EntryNextLanguage);
    EXPECT_EQ(g_->LanguageIndex, 2);
    EXPECT_EQ(g_->PendingLanguage, g_->LanguageRows.Rows[2].Code);
    EXPECT_EQ(ClipRow(SpriteLanguageStrip), 2);
    Pass();
    EXPECT_FALSE(LanguageArrowGreyed(SpriteLeftOff));
    EXPECT_TRUE(LanguageArrowGreyed(SpriteRightOff));
}

TEST_F(SettingsTest, CancelKeepsTheOldLanguageAndTheNextOpeningShowsIt)
{
    ThreeLanguages();
    UseWindowedDisplay();
    StartInMenu();
    const std::string start = TextOf(*g_, "tMenuSTART");
    const std::int64_t row = RowOf("en_GB");
    OpenSettings();
    MoveLanguageTo(OtherRow());
    ASSERT_NE(g_->PendingLanguage, "en_GB");
    EXPECT_EQ(ClipRow(SpriteLanguageStrip), OtherRow());
    Click(EntrySettingsCancel);
    EXPECT_EQ(g_->Scene, SceneMenu);
    EXPECT_EQ(g_->Language, "en_GB");
    EXPECT_EQ(g_->PendingLanguage, "en_GB");
    EXPECT_EQ(TextOf(*g_, "tMenuSTART"), start);
    EXPECT_EQ(ClipRow(SpriteLanguageStrip), row);
    OpenSettings();
    EXPECT_EQ(g_->LanguageIndex, row);
    EXPECT_EQ(ClipRow(SpriteLanguageStrip), row);
}

TEST_F(SettingsTest, EscapeKeepsTheOldLanguageAndTheNextOpeningShowsIt)
{
    ThreeLanguages();
    UseWindowedDisplay();
    StartInMenu({"/LOG"});
    const std::int64_t row = RowOf("en_GB");
    OpenSettings();
    MoveLanguageTo(OtherRow());
    Click(EntryMusicBox);
    Press(KeyEscape);
    EXPECT_EQ(g_->Scene, SceneMenu);
    EXPECT_EQ(g_->Language, "en_GB");
    EXPECT_EQ(g_->Music, 1);
    EXPECT_EQ(fake_.Sound.sound_status(0), SoundPlaying);
    EXPECT_EQ(Count("Load language (" + g_->PendingLanguage + "):\t\tOK"), 0);
    OpenSettings();
    Pass();
    EXPECT_EQ(g_->PendingLanguage, "en_GB");
    EXPECT_EQ(g_->PendingMusic, 1);
    EXPECT_EQ(ClipRow(SpriteLanguageStrip), row);
    EXPECT_EQ(DrawnSprite(SpriteLeftOff), row == 0);
    EXPECT_TRUE(DrawnSprite(SpriteBoxTicked));
}

TEST_F(SettingsTest, OkWithANewLanguageLoadsItAndRebuildsTheMenuTexts)
{
    ThreeLanguages();
    UseWindowedDisplay();
    StartInMenu({"/LOG"});
    OpenSettings();
    MoveLanguageTo(OtherRow());
    const std::string code = g_->PendingLanguage;
    const auto stripRow = ClipRow(SpriteLanguageStrip);
    Click(EntrySettingsOk);
    EXPECT_EQ(g_->Scene, SceneMenu);
    EXPECT_EQ(g_->Language, code);
    EXPECT_EQ(TextOf(*g_, "tMenuSTART"), code + " New Game");
    EXPECT_EQ(Count("Load language (" + code + "):\t\tOK"), 1);
    // The fake measures 20 pixels a character in the menu font.
    const std::int64_t width = static_cast<std::int64_t>((code + " New Game").size()) * 20;
    EXPECT_EQ(g_->Buttons[EntryStart].Width, width);
    EXPECT_EQ(g_->Buttons[EntryStart].X, (g_->ScreenWidth - width) / 2);
    EXPECT_EQ(Width(SpriteStart), width);
    EXPECT_EQ(ClipRow(SpriteLanguageStrip), stripRow) << "the strip stays as it is";
    EXPECT_EQ(fake_.Sprites.ByNumber.at(SpriteLanguageStrip).TexH, 90);
    EXPECT_EQ(g_->Music, 1);
    EXPECT_EQ(fake_.Sound.sound_status(0), SoundPlaying);
}

TEST_F(SettingsTest, OkWithoutChangesReloadsNothing)
{
    ThreeLanguages();
    UseWindowedDisplay();
    StartInMenu({"/LOG"});
    OpenSettings();
    // Away and back again: the pending language equals the current one.
    const std::int64_t row = RowOf("en_GB");
    MoveLanguageTo(OtherRow());
    MoveLanguageTo(row);
    const auto texts = fake_.Text.TextsDrawn.size();
    const auto unpacks = fake_.CallCount("pack_unpack_to_file");
    const auto logLines = LogLines().size();
    const auto plays = fake_.CallCount("sound_play");
    const auto stops = fake_.CallCount("sound_stop");
    const auto startButton = g_->Buttons[EntryStart];
    Click(EntrySettingsOk);
    EXPECT_EQ(g_->Scene, SceneMenu);
    EXPECT_EQ(g_->Language, "en_GB");
    EXPECT_EQ(fake_.Text.TextsDrawn.size(), texts) << "no text sprite was rebuilt";
    EXPECT_EQ(fake_.CallCount("pack_unpack_to_file"), unpacks);
    EXPECT_EQ(LogLines().size(), logLines);
    EXPECT_EQ(fake_.CallCount("sound_play"), plays);
    EXPECT_EQ(fake_.CallCount("sound_stop"), stops);
    EXPECT_EQ(fake_.CallCount("screen_close"), 0);
    EXPECT_EQ(g_->Buttons[EntryStart].X, startButton.X);
    EXPECT_EQ(g_->ScreenReopened, 0);
}

// --- Music box -------------------------------------------------------------------

TEST_F(SettingsTest, MusicBoxOffThenOkStopsTheMusicAndTheKeyStartsItAgain)
{
    UseWindowedDisplay();
    StartInMenu();
    OpenSettings();
    ASSERT_EQ(fake_.Sound.sound_status(0), SoundPlaying);
    Click(EntryMusicBox);
    EXPECT_EQ(g_->PendingMusic, 0);
    EXPECT_EQ(fake_.Sound.sound_status(0), SoundPlaying) << "nothing happens before OK";
    Pass();
    // The music's box, 274 and 275 from the panel's corner, shows empty.
    EXPECT_TRUE(Drawn({"draw", SpriteBox, Mx() + 274, My() + 275, 255}));
    EXPECT_FALSE(Drawn({"draw", SpriteBoxTicked, Mx() + 274, My() + 275, 255}));
    Click(EntrySettingsOk);
    EXPECT_EQ(g_->Music, 0);
    EXPECT_EQ(fake_.Sound.sound_status(0), SoundStopped);
    Press('m');
    EXPECT_EQ(g_->Music, 1);
    EXPECT_EQ(fake_.Sound.sound_status(0), SoundPlaying);
}

TEST_F(SettingsTest, MusicBoxOnThenOkStartsTheMusicAndCancelDropsTheTick)
{
    WritePrefs("Music = 0\nGameScreen = 1\n");
    StartInMenu();
    OpenSettings();
    Click(EntryMusicBox);
    Click(EntrySettingsCancel);
    EXPECT_EQ(g_->Music, 0);
    EXPECT_EQ(g_->PendingMusic, 0);
    EXPECT_EQ(fake_.CallCount("sound_play"), 0);
    OpenSettings();
    Click(EntryMusicBox);
    Click(EntryMusicBox);
    Click(EntryMusicBox);
    EXPECT_EQ(g_->PendingMusic, 1);
    Click(EntrySettingsOk);
    EXPECT_EQ(g_->Music, 1);
    EXPECT_EQ(fake_.Sound.sound_status(0), SoundPlaying);
    EXPECT_EQ(fake_.CallCount("sound_play"), 1);
}

TEST_F(SettingsTest, TheMusicKeyIsIgnoredInTheSettings)
{
    UseWindowedDisplay();
    StartInMenu();
    OpenSettings();
    const auto calls = fake_.Calls.size();
    Press('m');
    EXPECT_EQ(fake_.Calls.size(), calls);
    EXPECT_EQ(g_->Music, 1);
    EXPECT_EQ(g_->PendingMusic, 1);
    EXPECT_EQ(fake_.Sound.sound_status(0), SoundPlaying);
    EXPECT_EQ(g_->Scene, SceneSettings);
}

// --- Full-screen pauses ---------------------------------------------------------------

struct PauseCase {
    const char* Name;
    // The entry to click, chosen once the screen is open with three languages.
    ButtonEntry (*Entry)(const GameState&);
    int Sleeps;
};

class SettingsPauseTest : public SettingsTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(SettingsPauseTest, FullScreenPausesOnlyWhereAControlActs)
{
    ThreeLanguages();
    StartInMenu();
    OpenSettings();
    const ButtonEntry entry = GetParam().Entry(*g_);
    const auto before = SleepCount();
    Click(entry);
    ASSERT_EQ(SleepCount(), before + static_cast<std::size_t>(GetParam().Sleeps));
    for (std::size_t i = before; i < SleepCount(); ++i) {
        EXPECT_EQ(fake_.System.Sleeps[i], 100);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, SettingsPauseTest,
    ::testing::Values(
        PauseCase{"Ok", [](const GameState&) { return EntrySettingsOk; }, 1},
        PauseCase{"Cancel", [](const GameState&) { return EntrySettingsCancel; }, 1},
        PauseCase{"MusicBox", [](const GameState&) { return EntryMusicBox; }, 1},
        PauseCase{"ArrowThatMoves",
                  [](const GameState& g) { return g.LanguageIndex == 0 ? EntryNextLanguage : EntryPreviousLanguage; },
                  1},
        PauseCase{"ArrowAtTheEnd",
                  [](const GameState& g) { return g.LanguageIndex == 0 ? EntryPreviousLanguage : EntryNextLanguage; },
                  0},
        PauseCase{"FewerCards", [](const GameState&) { return EntryFewerCards; }, 1},
        PauseCase{"MoreThanTheWholeBoard", [](const GameState&) { return EntryMoreCards; }, 0}),
    [](const ::testing::TestParamInfo<PauseCase>& p) { return std::string(p.param.Name); });

TEST_F(SettingsTest, WindowClicksNeverPause)
{
    ThreeLanguages();
    UseWindowedDisplay();
    StartInMenu();
    OpenSettings();
    const auto before = SleepCount();
    Click(EntryMusicBox);
    MoveLanguageTo(OtherRow());
    Click(EntrySettingsCancel);
    OpenSettings();
    Click(EntrySettingsOk);
    EXPECT_EQ(g_->Scene, SceneMenu);
    EXPECT_EQ(SleepCount(), before);
}

TEST_F(SettingsTest, FullScreenOkWithANewLanguageAndMusicOffPausesOnce)
{
    ThreeLanguages();
    StartInMenu();
    OpenSettings();
    MoveLanguageTo(OtherRow());
    Click(EntryMusicBox);
    const auto before = SleepCount();
    Click(EntrySettingsOk);
    EXPECT_EQ(SleepCount(), before + 1);
    EXPECT_NE(g_->Language, "en_GB");
    EXPECT_EQ(fake_.Sound.sound_status(0), SoundStopped);
}

// --- Cards ------------------------------------------------------------------------------

TEST_F(SettingsTest, TheCardsRowStandsBelowTheOthersAndStepsThroughTheSizes)
{
    UseWindowedDisplay();
    StartInMenu();
    OpenSettings();
    Pass();
    // The sixth row, 430 below the panel's corner at (301, 40) and clear of OK at 580:
    // the strip 294 across, the arrows' entries at 269 and 569, their pictures 5 inside.
    EXPECT_EQ(g_->Buttons[EntryFewerCards].X, 570);
    EXPECT_EQ(g_->Buttons[EntryFewerCards].Y, 470);
    EXPECT_EQ(g_->Buttons[EntryMoreCards].X, 870);
    EXPECT_EQ(g_->Buttons[EntryMoreCards].Y, 470);
    EXPECT_TRUE(Drawn({"draw", SpriteCardsStrip, 595, 470, 255}));
    EXPECT_EQ(fake_.Sprites.ByNumber.at(SpriteCardsStrip).TexH, 120) << "four sizes, 30 high each";
    for (const char* text : {"Cards", "12", "24", "36", "48"}) {
        EXPECT_EQ(std::count(fake_.Text.TextsDrawn.begin(), fake_.Text.TextsDrawn.end(), text), 1) << text;
    }
    const DrawCall leftGrey{"draw", SpriteLeftOff, 575, 475, 255};
    const DrawCall rightGrey{"draw", SpriteRightOff, 875, 475, 255};
    EXPECT_EQ(ClipRow(SpriteCardsStrip), 3);
    EXPECT_FALSE(Drawn(leftGrey));
    EXPECT_TRUE(Drawn(rightGrey)) << "48 is the largest board";

    const std::pair<ButtonEntry, std::int64_t> steps[] = {
        {EntryFewerCards, 36}, {EntryFewerCards, 24}, {EntryFewerCards, 12},
        {EntryFewerCards, 12}, {EntryMoreCards, 24},  {EntryFewerCards, 12},
    };
    for (const auto& [entry, cards] : steps) {
        Click(entry);
        EXPECT_EQ(g_->PendingCards, cards);
        EXPECT_EQ(ClipRow(SpriteCardsStrip), cards / 12 - 1);
    }
    Pass();
    EXPECT_TRUE(Drawn(leftGrey)) << "12 is the smallest board";
    EXPECT_FALSE(Drawn(rightGrey));
    EXPECT_EQ(g_->Cards, 48) << "nothing before OK";

    Press(KeyEscape);
    EXPECT_EQ(g_->Cards, 48);
    OpenSettings();
    EXPECT_EQ(g_->PendingCards, 48);
    EXPECT_EQ(ClipRow(SpriteCardsStrip), 3);
}

// --- Every value of every row with arrows ------------------------------------------------

// A row with arrows as the player meets it: the values its strip shows, top to
// bottom, and the preferences that open the settings on one of them.
struct ValueRow {
    const char* Name;
    std::int64_t Row;
    ButtonEntry Back, Forward;
    int Strip;
    // None: the three languages, in the order the language strip shows them.
    std::vector<std::string> Values;
    std::string (*Prefs)(const std::string& value);
    std::string (*Pending)(const GameState& g);
};

// The fake's desktop is 1280x720 and its display lists 1024x768, 1280x720,
// 1280x1024 and 1920x1080: those 1024 wide or more, and of the usual sizes
// 800x600 and 1280x720 that fit, sorted as text.
const ValueRow ValueRows[] = {
    {"Language",
     0,
     EntryPreviousLanguage,
     EntryNextLanguage,
     SpriteLanguageStrip,
     {},
     [](const std::string& v) { return "Language = " + v + "\nGameScreen = 1\nScreenMode = 1280x720\n"; },
     [](const GameState& g) { return g.PendingLanguage; }},
    {"DisplayKind",
     3,
     EntryPreviousKind,
     EntryNextKind,
     SpriteDisplayStrip,
     {"0", "1", "2"},
     [](const std::string& v) { return "GameScreen = " + v + "\n"; },
     [](const GameState& g) { return std::to_string(g.PendingGameScreen); }},
    {"WindowSize",
     4,
     EntryPreviousSize,
     EntryNextSize,
     SpriteSizeStrip,
     {"1024x768", "1280x1024", "1280x720", "1920x1080", "800x600"},
     [](const std::string& v) { return "GameScreen = 1\nScreenMode = " + v + "\n"; },
     [](const GameState& g) { return g.PendingScreenMode; }},
    {"Cards",
     5,
     EntryFewerCards,
     EntryMoreCards,
     SpriteCardsStrip,
     {"12", "24", "36", "48"},
     [](const std::string& v) { return "GameScreen = 1\nCards = " + v + "\n"; },
     [](const GameState& g) { return std::to_string(g.PendingCards); }},
    {"Players",
     6,
     EntryFewerPlayers,
     EntryMorePlayers,
     SpritePlayersStrip,
     {"1", "2", "3", "4"},
     [](const std::string& v) { return "GameScreen = 1\nPlayers = " + v + "\n"; },
     [](const GameState& g) { return std::to_string(g.PendingPlayers); }},
    {"Computer",
     7,
     EntryWeakerComputer,
     EntryStrongerComputer,
     SpriteComputerStrip,
     {"0", "1", "2", "3"},
     [](const std::string& v) { return "GameScreen = 1\nComputer = " + v + "\n"; },
     [](const GameState& g) { return std::to_string(g.PendingComputer); }},
};

// The settings opened on Start, stepped by clicks on the arrows or by the keys.
struct ValueRowCase {
    const ValueRow* Row;
    std::string Start;
    bool Keys;
};

void PrintTo(const ValueRowCase& c, std::ostream* out)
{
    *out << c.Row->Name << " from " << c.Start << (c.Keys ? " by keys" : " by arrows");
}

std::vector<ValueRowCase> ValueRowCases()
{
    std::vector<ValueRowCase> cases;
    for (const ValueRow& row : ValueRows) {
        const std::vector<std::string> starts =
            row.Values.empty() ? std::vector<std::string>{"en_GB", "de_DE", "fr_FR"} : row.Values;
        for (const std::string& start : starts) {
            for (const bool keys : {false, true}) {
                cases.push_back({&row, start, keys});
            }
        }
    }
    return cases;
}

class ValueRowTest : public SettingsTest, public ::testing::WithParamInterface<ValueRowCase> {
protected:
    std::vector<std::string> Values() const
    {
        const ValueRow& row = *GetParam().Row;
        if (!row.Values.empty()) {
            return row.Values;
        }
        std::vector<std::string> codes;
        for (const LanguageRow& language : g_->LanguageRows.Rows) {
            codes.push_back(language.Code);
        }
        return codes;
    }
    // One step forward or back, with the arrow or with the key beside it; the
    // keys reach the row from the top of the settings.
    void Step(std::int64_t by)
    {
        const ValueRowCase& c = GetParam();
        if (!c.Keys) {
            Click(by > 0 ? c.Row->Forward : c.Row->Back);
            return;
        }
        Press(KeyHome);
        for (std::int64_t row = 0; row < c.Row->Row; ++row) {
            Press(KeyDown);
        }
        Press(by > 0 ? KeyRight : KeyLeft);
    }
    // A greyed arrow of the row in the last frame, 5 inside its entry: 274 or
    // 574 across the panel, 235 down it on the first row and 40 more a row.
    bool Greyed(bool back)
    {
        const std::int64_t y = My() + 235 + 40 * GetParam().Row->Row;
        return Drawn({"draw", back ? SpriteLeftOff : SpriteRightOff, Mx() + (back ? 274 : 574), y, 255});
    }
    // The row holds the value at index, its strip shows it, and only an arrow
    // that cannot step further is greyed.
    void ExpectOn(std::size_t index, std::size_t last)
    {
        const ValueRow& row = *GetParam().Row;
        EXPECT_EQ(row.Pending(*g_), Values()[index]);
        EXPECT_EQ(ClipRow(row.Strip), static_cast<std::int64_t>(index));
        Pass();
        EXPECT_EQ(Greyed(true), index == 0) << "the back arrow greyed";
        EXPECT_EQ(Greyed(false), index == last) << "the forward arrow greyed";
    }
};

TEST_P(ValueRowTest, EveryValueIsReachedBothWaysAndTheArrowAtEachEndGreys)
{
    const ValueRowCase& c = GetParam();
    ThreeLanguages();
    WritePrefs(c.Row->Prefs(c.Start));
    StartInMenu();
    const auto values = Values();
    ASSERT_EQ(values.size(), c.Row->Values.empty() ? 3u : c.Row->Values.size());
    const auto found = std::find(values.begin(), values.end(), c.Start);
    ASSERT_NE(found, values.end());
    const auto start = static_cast<std::size_t>(found - values.begin());
    const std::size_t last = values.size() - 1;
    // From the start to each end, one value a step, and one step more that moves nothing.
    for (const std::int64_t by : {1, -1}) {
        SCOPED_TRACE(by > 0 ? "forward" : "back");
        OpenSettings();
        ExpectOn(start, last);
        std::size_t at = start;
        for (std::size_t steps = 0; steps <= last; ++steps) {
            const std::size_t next = by > 0 ? std::min(at + 1, last) : (at == 0 ? 0 : at - 1);
            Step(by);
            SCOPED_TRACE("after a step to " + values[next]);
            ExpectOn(next, last);
            if (next == at) {
                break;
            }
            at = next;
        }
        Press(KeyEscape);
        ASSERT_EQ(g_->Scene, SceneMenu);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ValueRowTest, ::testing::ValuesIn(ValueRowCases()),
                         [](const ::testing::TestParamInfo<ValueRowCase>& p) {
                             std::string start = p.param.Start;
                             start.erase(std::remove(start.begin(), start.end(), '_'), start.end());
                             return std::string(p.param.Row->Name) + "From" + start +
                                    (p.param.Keys ? "ByKeys" : "ByArrows");
                         });

// --- Display kind and window size -----------------------------------------------------

TEST_F(SettingsTest, KindArrowsMoveThroughTheThreeKindsAndStopAtTheEnds)
{
    StartInMenu();
    OpenSettings();
    ASSERT_EQ(g_->PendingGameScreen, 0);
    EXPECT_EQ(ClipRow(SpriteDisplayStrip), 0);
    const std::pair<ButtonEntry, std::int64_t> steps[] = {
        {EntryNextKind, 1},     {EntryNextKind, 2},     {EntryNextKind, 2},
        {EntryPreviousKind, 1}, {EntryPreviousKind, 0}, {EntryPreviousKind, 0},
    };
    for (const auto& [entry, kind] : steps) {
        Click(entry);
        EXPECT_EQ(g_->PendingGameScreen, kind);
        EXPECT_EQ(ClipRow(SpriteDisplayStrip), kind);
    }
    EXPECT_EQ(g_->GameScreen, 0);
}

TEST_F(SettingsTest, SizeArrowsMoveOnlyWhileThePendingKindIsWindowed)
{
    StartInMenu();
    ASSERT_EQ(g_->WindowSizes, (std::vector<std::string>{"1024x768", "1280x1024", "1280x720", "1920x1080", "800x600"}));
    OpenSettings();
    EXPECT_EQ(g_->PendingScreenModeIndex, 2);
    Click(EntryNextSize);
    Click(EntryPreviousSize);
    EXPECT_EQ(g_->PendingScreenMode, "1280x720") << "full screen pending: sizes stay";
    EXPECT_EQ(ClipRow(SpriteSizeStrip), 2);
    Click(EntryNextKind);
    Click(EntryNextSize);
    EXPECT_EQ(g_->PendingScreenMode, "1920x1080");
    EXPECT_EQ(g_->PendingScreenModeIndex, 3);
    EXPECT_EQ(ClipRow(SpriteSizeStrip), 3);
    EXPECT_EQ(ClipRow(SpriteSizeStripGrey), 3);
    Click(EntryNextSize);
    Click(EntryNextSize);
    EXPECT_EQ(g_->PendingScreenMode, "800x600");
    EXPECT_EQ(g_->PendingScreenModeIndex, 4) << "the last row";
    for (int i = 0; i < 4; ++i) {
        Click(EntryPreviousSize);
    }
    EXPECT_EQ(g_->PendingScreenMode, "1024x768");
    EXPECT_EQ(g_->PendingScreenModeIndex, 0);
    EXPECT_EQ(ClipRow(SpriteSizeStrip), 0);
    Click(EntryNextKind);
    Click(EntryNextSize);
    EXPECT_EQ(g_->PendingScreenMode, "1024x768") << "borderless pending: sizes stay";
    EXPECT_EQ(g_->ScreenMode, "1280x720");
}

TEST_F(SettingsTest, CancelPutsTheDisplayStripsBackAndReopensNothing)
{
    StartInMenu();
    OpenSettings();
    Click(EntryNextKind);
    Click(EntryNextSize);
    Click(EntryNextKind);
    Click(EntrySettingsCancel);
    EXPECT_EQ(g_->PendingGameScreen, 0);
    EXPECT_EQ(g_->PendingScreenMode, "1280x720");
    EXPECT_EQ(ClipRow(SpriteDisplayStrip), 0);
    EXPECT_EQ(ClipRow(SpriteSizeStrip), 2);
    EXPECT_EQ(fake_.CallCount("screen_close"), 0);
    EXPECT_EQ(g_->GameScreen, 0);
}

TEST_F(SettingsTest, OkWithAnotherKindReopensTheScreenAndKeepsTheGame)
{
    fake_.Screen.Desktop = {1920, 1080};
    StartInMenu({"/LOG"});
    ClickEntry(EntryStart, 80);
    MatchOnePair();
    Press(KeyEscape);
    const auto cards = BoardSnapshot();
    ASSERT_EQ(g_->CardSize, 170);
    OpenSettings();
    Click(EntryNextKind);
    const auto firstCall = fake_.Calls.size();
    const auto sleeps = SleepCount();
    Click(EntrySettingsOk);
    EXPECT_EQ(g_->Scene, SceneMenu);
    const std::vector<std::string> calls(fake_.Calls.begin() + static_cast<long>(firstCall), fake_.Calls.end());
    const std::vector<std::string> opening = {
        "screen_close",
        std::string("window_open(1280x720,") + WindowTitle + ",framed)",
        "screen_open_in_window(1280x720)",
    };
    ASSERT_GE(calls.size(), opening.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3), opening);
    for (const char* prepared :
         {"screen_set_frame_rate(60)", "sprite_set_filtering(linear)", "window_show", "window_present"}) {
        EXPECT_NE(std::find(calls.begin(), calls.end(), prepared), calls.end()) << prepared;
    }
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "window_close"), 0) << "full screen had no window";
    EXPECT_EQ(SleepCount(), sleeps + 1) << "the click came in full screen";
    EXPECT_EQ(g_->GameScreen, 1);
    EXPECT_EQ(g_->ScreenMode, "1280x720");
    EXPECT_EQ(g_->ScreenReopened, 1);
    EXPECT_EQ(g_->ScreenWidth, 1280);
    EXPECT_EQ(g_->ScreenHeight, 720);
    const auto lines = LogLines();
    const auto opened = std::find(lines.begin(), lines.end(), "Opening screen (Windowed):\t\tOK");
    ASSERT_NE(opened, lines.end());
    ASSERT_GE(lines.end() - opened, 3);
    EXPECT_EQ(opened[1], "Screenwidth:\t\t1280");
    EXPECT_EQ(opened[2], "Screenheight:\t\t720");
    // Every sprite back, at the new size.
    EXPECT_EQ(fake_.Sprites.ByNumber.count(SpriteBackground), 1u);
    EXPECT_EQ(fake_.Sprites.ByNumber.count(SpriteStart), 1u);
    EXPECT_EQ(fake_.Sprites.ByNumber.at(SpriteDimming).TexW, 1280);
    EXPECT_EQ(fake_.Sprites.ByNumber.at(SpriteDimming).TexH, 720);
    EXPECT_EQ(g_->Buttons[EntryStart].Y, 190) << "150 below the panel, now at y 40";
    // The same game, laid out again: 110 pixel cards from (165, 5) to (1005, 605).
    EXPECT_EQ(BoardSnapshot(), cards);
    EXPECT_EQ(g_->CardSize, 110);
    EXPECT_EQ(g_->Board[0][0].X, 165);
    EXPECT_EQ(g_->Board[0][0].Y, 5);
    EXPECT_EQ(g_->Board[7][5].X, 1005);
    EXPECT_EQ(g_->Board[7][5].Y, 605);
    // Fresh snow, all of it above the new screen.
    ASSERT_EQ(g_->Snowflakes.size(), 150u);
    for (const Snowflake& flake : g_->Snowflakes) {
        EXPECT_EQ(flake.Y, -32);
        EXPECT_LE(flake.X, 1280);
    }
    // From now on the window's events drive the game.
    ClickEntry(EntryContinue, 80);
    EXPECT_EQ(g_->Scene, SceneBoard);
    EXPECT_EQ(BoardSnapshot(), cards);
}

TEST_F(SettingsTest, OkWithANewLanguageAndAnotherKindBuildsTheNewScreenInTheNewLanguage)
{
    ThreeLanguages();
    UseWindowedDisplay();
    StartInMenu({"/LOG"});
    OpenSettings();
    MoveLanguageTo(OtherRow());
    const std::string code = g_->PendingLanguage;
    Click(EntryPreviousKind);
    ASSERT_EQ(g_->PendingGameScreen, 0);
    Click(EntrySettingsOk);
    EXPECT_EQ(g_->Language, code);
    EXPECT_EQ(g_->GameScreen, 0);
    EXPECT_EQ(fake_.CallCount("window_close"), 1);
    EXPECT_EQ(fake_.CallCount(std::string("screen_open_full(1280x720,") + WindowTitle + ")"), 1);
    const auto lines = LogLines();
    const auto loaded = std::find(lines.begin(), lines.end(), "Load language (" + code + "):\t\tOK");
    const auto opened = std::find(lines.begin(), lines.end(), "Opening screen (Fullscreen):\t\tOK");
    EXPECT_LT(loaded, opened) << "the language first, then the display";
    ASSERT_NE(opened, lines.end());
    const std::int64_t width = static_cast<std::int64_t>((code + " New Game").size()) * 20;
    EXPECT_EQ(Width(SpriteStart), width);
    EXPECT_EQ(g_->Buttons[EntryStart].Width, width);
    EXPECT_EQ(ClipRow(SpriteLanguageStrip), RowOf(code)) << "the rebuilt strip shows the new language";
    EXPECT_EQ(ClipRow(SpriteDisplayStrip), 0);
}

TEST_F(SettingsTest, OkWithAnotherWindowSizeReopensTheWindow)
{
    fake_.Screen.Desktop = {1920, 1080};
    UseWindowedDisplay("1280x720");
    StartInMenu();
    OpenSettings();
    Click(EntryNextSize);
    ASSERT_EQ(g_->PendingScreenMode, "1280x800") << "the next usual size that fits the desktop";
    const auto firstCall = fake_.Calls.size();
    Click(EntrySettingsOk);
    const std::vector<std::string> calls(fake_.Calls.begin() + static_cast<long>(firstCall),
                                         fake_.Calls.begin() + static_cast<long>(firstCall) + 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"screen_close", "window_close",
                                               std::string("window_open(1280x800,") + WindowTitle + ",framed)",
                                               "screen_open_in_window(1280x800)"}));
    EXPECT_EQ(g_->ScreenMode, "1280x800");
    EXPECT_EQ(g_->ScreenWidth, 1280);
    EXPECT_EQ(g_->ScreenHeight, 800);
    EXPECT_EQ(g_->ScreenReopened, 1);
    EXPECT_TRUE(Quit());
    EXPECT_NE(ReadFile(PrefsPath()).find("ScreenMode = 1280x800\n"), std::string::npos);
}

TEST_F(SettingsTest, BorderlessKeptWithAMovedSizeReopensNothing)
{
    WritePrefs("Language = en_GB\nGameScreen = 2\nScreenMode = 1280x720\n");
    StartInMenu();
    OpenSettings();
    Click(EntryPreviousKind);
    Click(EntryNextSize);
    Click(EntryNextKind);
    ASSERT_EQ(g_->PendingGameScreen, 2);
    ASSERT_EQ(g_->PendingScreenMode, "1920x1080");
    Click(EntrySettingsOk);
    EXPECT_EQ(g_->Scene, SceneMenu);
    EXPECT_EQ(fake_.CallCount("screen_close"), 0);
    EXPECT_EQ(g_->ScreenMode, "1280x720");
    EXPECT_EQ(g_->ScreenReopened, 0);
}

class ReopenFailureTest : public SettingsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReopenFailureTest, AScreenThatWillNotReopenEndsTheProgramWithoutSaving)
{
    const bool fullScreen = GetParam();
    if (!fullScreen) {
        UseWindowedDisplay("1280x720");
    }
    const std::string prefsBefore = fullScreen ? "" : ReadFile(PrefsPath());
    StartInMenu({"/LOG"});
    OpenSettings();
    Click(fullScreen ? EntryNextKind : EntryNextSize);
    fake_.Failing.insert("screen_open_in_window");
    const auto [x, y] = Centre(EntrySettingsOk, 40);
    const auto firstCall = fake_.Calls.size();
    if (fullScreen) {
        fake_.Input.MouseX = x;
        fake_.Input.MouseY = y;
        fake_.Input.LeftHeld = true;
        ++fake_.Input.LeftPresses;
    } else {
        WindowClick(x, y);
    }
    EXPECT_THROW(Pass(), ProgramEnded);
    ASSERT_EQ(fake_.Process.MessageBoxes.size(), 1u);
    EXPECT_EQ(fake_.Process.MessageBoxes[0], (std::pair<std::string, std::string>{"Glimmerdeck::Error", "No screen"}));
    EXPECT_EQ(fake_.CallCount("end_process(0)"), 1);
    const std::vector<std::string> calls(fake_.Calls.begin() + static_cast<long>(firstCall), fake_.Calls.end());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "window_show"), 0) << "nothing goes on without a screen";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "screen_set_frame_rate(60)"), 0);
    if (fullScreen) {
        EXPECT_FALSE(std::filesystem::exists(PrefsPath()));
    } else {
        EXPECT_EQ(ReadFile(PrefsPath()), prefsBefore);
    }
    const auto lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Opening screen (Windowed):\t\tFAILED"), lines.end());
}

INSTANTIATE_TEST_SUITE_P(Displays, ReopenFailureTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "FullScreen" : "Window"; });

} // namespace
} // namespace glimmer::testing
