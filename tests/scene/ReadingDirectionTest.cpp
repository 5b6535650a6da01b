// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Panels that read from the right in Hebrew and Arabic: the settings rows, the
// questions' answers and OK and CANCEL mirrored, the arrow keys moving as the
// ring does on the screen, the hit areas where the pictures are; English as
// before. And every text drawn in its own language.

#include "i18n/ReadingDirection.h"
#include "presentation/Sprites.h"
#include "support/SceneHelpers.h"

#include <algorithm>
#include <tuple>

namespace glimmer::testing {
namespace {

// Places worked out by hand at 1280x720: the panel (678 x 640) stands at
// (301, 40); the fake draws each character half its points wide.
struct DirectionCase {
    const char* Code;
    const char* LangId;
    // Settings: OK and CANCEL ("OK" 20 wide, "Cancel" 60), both 100 inside the panel.
    std::int64_t OkX, CancelX;
    // The language row's arrows, their strip, and the music box with its picture.
    std::int64_t BackArrowX, ForwardArrowX, StripX, MusicBoxX, MusicPictureX;
    // Where the pen starts the label "Language" (14 points, 56 wide) in the 530-wide body.
    double LabelPenX;
    // YES ("Yes", 30 wide) and NO ("No", 20 wide), 20 inside the 540-wide question at 370.
    std::int64_t YesX, NoX;
    // The arrow key that takes the focus from NO to YES, and the one that leaves it.
    int TowardsYes, AwayFromYes;
};

void PrintTo(const DirectionCase& c, std::ostream* out)
{
    *out << c.Code;
}

constexpr DirectionCase English{"en_GB", "en-GB", 401, 819, 570, 870, 595, 570, 575, 0.0, 390, 870, KeyLeft, KeyRight};
constexpr DirectionCase Hebrew{"he_IL", "he-IL", 859, 401, 690, 390, 405, 690, 695, 474.0, 860, 390, KeyRight, KeyLeft};
constexpr DirectionCase Arabic{"ar_EG", "ar-EG", 859, 401, 690, 390, 405, 690, 695, 474.0, 860, 390, KeyRight, KeyLeft};

class ReadingDirectionTest : public SceneFixture, public ::testing::WithParamInterface<DirectionCase> {
protected:
    // Three languages with the same English texts, told apart only by their
    // tags; the game starts in the case's one, in a 1280x720 window.
    void StartIn(const DirectionCase& c)
    {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& [code, tag] : {std::pair{"en_GB", "en-GB"}, std::pair{"he_IL", "he-IL"},
                                        std::pair{"ar_EG", "ar-EG"}, std::pair{"de_DE", "de-DE"}}) {
            auto texts = EnglishTexts();
            texts["tLangFileLANGID"] = tag;
            files.emplace_back(std::string(code) + ".language", LanguageFile(code, texts));
        }
        WriteZip(gameDir_ + "GlimmerdeckLanguages.zelk", files);
        WritePrefs(std::string("Language = ") + c.Code + "\nGameScreen = 1\nScreenMode = 1280x720\n");
        StartToLoop();
        SkipToMenu();
        ASSERT_EQ(g_->Language, c.Code);
    }
    void OpenSettings()
    {
        ClickEntry(EntrySettings, 80);
        ASSERT_EQ(g_->Scene, SceneSettings);
    }
    void OpenQuitQuestion()
    {
        ClickEntry(EntryQuit, 80);
        ASSERT_EQ(g_->Scene, SceneQuitQuestion);
    }
    bool Drawn(int sprite, std::int64_t x, std::int64_t y) const
    {
        const auto overlay = Overlay();
        return std::any_of(overlay.begin(), overlay.end(), [&](const DrawCall& call) {
            return call.Op == "draw" && call.Sprite == sprite && call.X == x && call.Y == y;
        });
    }
};

TEST_P(ReadingDirectionTest, SettingsRowsAndButtonsStandOnTheReadersSide)
{
    const DirectionCase c = GetParam();
    StartIn(c);
    OpenSettings();
    const auto& b = g_->Buttons;
    EXPECT_EQ(b[EntrySettingsOk].X, c.OkX);
    EXPECT_EQ(b[EntrySettingsCancel].X, c.CancelX);
    EXPECT_EQ(b[EntryPreviousLanguage].X, c.BackArrowX);
    EXPECT_EQ(b[EntryNextLanguage].X, c.ForwardArrowX);
    EXPECT_EQ(b[EntryMusicBox].X, c.MusicBoxX);
    EXPECT_TRUE(Drawn(SpriteOk, c.OkX, 620)) << "OK where its entry is";
    EXPECT_TRUE(Drawn(SpriteCancel, c.CancelX, 620));
    EXPECT_TRUE(Drawn(SpriteLanguageStrip, c.StripX, 270)) << "the language strip";
    EXPECT_TRUE(Drawn(SpriteBoxTicked, c.MusicPictureX, 315)) << "the music box";
    const auto label = std::find(fake_.Text.TextsDrawn.rbegin(), fake_.Text.TextsDrawn.rend(), "Language");
    ASSERT_NE(label, fake_.Text.TextsDrawn.rend());
    EXPECT_EQ(fake_.Text.TextPens[static_cast<std::size_t>(fake_.Text.TextsDrawn.rend() - label - 1)].first,
              c.LabelPenX);

    // A click on the music box's picture ticks it off: the hit area follows it.
    ClickAt(c.MusicPictureX + 5, 320);
    EXPECT_EQ(g_->PendingMusic, 0);
}

TEST_P(ReadingDirectionTest, TheArrowKeysStepAsTheArrowsBesideThemDo)
{
    const DirectionCase c = GetParam();
    StartIn(c);
    OpenSettings();
    // The left arrow steps back in a left-to-right panel and forward in a mirrored one.
    const bool fromRight = c.TowardsYes == KeyRight;
    const std::int64_t last = static_cast<std::int64_t>(g_->LanguageRows.Rows.size()) - 1;
    ASSERT_EQ(last, 3);
    for (int press = 0; press < 4; ++press) {
        Press(KeyRight);
    }
    EXPECT_EQ(g_->LanguageIndex, fromRight ? 0 : last);
    ClickAt(std::min(c.BackArrowX, c.ForwardArrowX) + 10, 280); // the arrow drawn on the left
    EXPECT_EQ(g_->LanguageIndex, fromRight ? 1 : last - 1);
    for (int press = 0; press < 4; ++press) {
        Press(KeyLeft);
    }
    EXPECT_EQ(g_->LanguageIndex, fromRight ? last : 0);
}

// The arrows' pictures are drawn into the settings body, which stands at (375,
// 260) either way: 74 inside the 678-wide panel from both edges. The back arrow
// points against the reading, left in English and right in a mirrored panel,
// and stands beside the label; each picture (10 wide) stands 5 inside its entry
// and so does its greyed picture. Rows with arrows: the language (0), display
// (3), window size (4), cards (5), players (6), computer (7) and pictures (8),
// each 40 below the last from 275.
TEST_P(ReadingDirectionTest, ArrowPicturesGreyedPicturesAndRingsStandAtTheMirroredControls)
{
    const DirectionCase c = GetParam();
    StartIn(c);
    OpenSettings();
    const bool fromRight = c.BackArrowX > c.ForwardArrowX;
    const int backPicture = fromRight ? ImageRight : ImageLeft;
    const int forwardPicture = fromRight ? ImageLeft : ImageRight;
    const std::int64_t backX = c.BackArrowX + 5;
    const std::int64_t forwardX = c.ForwardArrowX + 5;
    const std::int64_t arrowRowsY[] = {275, 395, 435, 475, 515, 555, 595};

    std::vector<ImageDraw> expected;
    for (const std::int64_t y : arrowRowsY) {
        expected.push_back({backPicture, backX - 375, y - 260});
        expected.push_back({forwardPicture, forwardX - 375, y - 260});
    }
    std::vector<ImageDraw> arrows;
    for (const ImageDraw& draw : ImagesDrawn()) {
        if (draw.Image == ImageLeft || draw.Image == ImageRight) {
            arrows.push_back(draw);
        }
    }
    ASSERT_GE(arrows.size(), expected.size());
    // The body drawn last is the one on the screen.
    arrows.erase(arrows.begin(), arrows.end() - static_cast<std::ptrdiff_t>(expected.size()));
    std::sort(arrows.begin(), arrows.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(arrows, expected);

    // The cards row on the whole board greys its forward arrow, on 12 cards its back arrow.
    const auto greyedOnCardsRow = [this] {
        std::vector<DrawCall> greyed;
        for (const DrawCall& call : Overlay()) {
            if ((call.Sprite == SpriteLeftOff || call.Sprite == SpriteRightOff) && call.Y == 475) {
                greyed.push_back(call);
            }
        }
        return greyed;
    };
    Pass();
    EXPECT_EQ(greyedOnCardsRow(),
              (std::vector<DrawCall>{{"draw", fromRight ? SpriteLeftOff : SpriteRightOff, forwardX, 475, 255}}));
    for (int step = 0; step < 3; ++step) {
        ClickEntry(EntryFewerCards, 20);
    }
    ASSERT_EQ(g_->PendingCards, 12);
    Pass();
    EXPECT_EQ(greyedOnCardsRow(),
              (std::vector<DrawCall>{{"draw", fromRight ? SpriteRightOff : SpriteLeftOff, backX, 475, 255}}));

    // A row with arrows is ringed from the entry on the left to the end of the
    // one on the right (20 wide) and as high as its strip; a box row round its box.
    const std::int64_t left = std::min(c.BackArrowX, c.ForwardArrowX);
    const std::int64_t right = std::max(c.BackArrowX, c.ForwardArrowX) + 20;
    const Place rings[] = {
        {left, 270, right - left, 30}, {c.MusicPictureX, 315, 10, 10}, {c.MusicPictureX, 355, 10, 10},
        {left, 390, right - left, 30}, {left, 430, right - left, 30},  {left, 470, right - left, 30},
        {left, 510, right - left, 30}, {left, 550, right - left, 30},  {left, 590, right - left, 30},
    };
    Press(KeyHome);
    for (std::size_t row = 0; row < std::size(rings); ++row) {
        if (row > 0) {
            Press(KeyDown);
        }
        Pass();
        EXPECT_EQ(FocusRing(), std::optional<Place>(rings[row])) << "row " << row;
    }
}

TEST_P(ReadingDirectionTest, RightThenReturnFromCancelAppliesOnlyWhereOkStandsRight)
{
    const DirectionCase c = GetParam();
    StartIn(c);
    OpenSettings();
    Press(KeyDown); // the music row
    Press(KeyReturn);
    ASSERT_EQ(g_->PendingMusic, 0);
    Press(KeyEnd); // CANCEL, the last item
    Press(KeyRight);
    Press(KeyReturn);
    EXPECT_EQ(g_->Scene, SceneMenu);
    const bool okOnTheRight = c.OkX > c.CancelX;
    EXPECT_EQ(g_->Music, okOnTheRight ? 0 : 1) << (okOnTheRight ? "OK applied" : "CANCEL dropped the change");
}

TEST_P(ReadingDirectionTest, YesStandsWhereReadingStarts)
{
    const DirectionCase c = GetParam();
    StartIn(c);
    OpenQuitQuestion();
    EXPECT_EQ(g_->Buttons[EntryYes].X, c.YesX);
    EXPECT_EQ(g_->Buttons[EntryNo].X, c.NoX);
    EXPECT_TRUE(Drawn(SpriteYes, c.YesX, 340));
    EXPECT_TRUE(Drawn(SpriteNo, c.NoX, 340));

    // The focus starts on NO; the key away from YES leaves it there.
    Press(c.AwayFromYes);
    Press(KeyReturn);
    EXPECT_EQ(g_->Scene, SceneMenu);
    EXPECT_EQ(g_->QuitRequested, 0);
    OpenQuitQuestion();
    Press(c.TowardsYes);
    Press(KeyReturn);
    EXPECT_EQ(g_->QuitRequested, 1);
}

TEST_P(ReadingDirectionTest, AClickOnTheRightHandAnswer)
{
    const DirectionCase c = GetParam();
    StartIn(c);
    OpenQuitQuestion();
    const bool yesOnTheRight = c.YesX > c.NoX;
    ClickAt(std::max(c.YesX, c.NoX) + 10, 360);
    EXPECT_EQ(g_->QuitRequested, yesOnTheRight ? 1 : 0);
    EXPECT_EQ(g_->Scene, yesOnTheRight ? SceneQuitQuestion : SceneMenu);
    if (yesOnTheRight) {
        EXPECT_TRUE(Quit()) << "the game ends with status 0";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadingDirectionTest, ::testing::Values(English, Hebrew, Arabic),
                         [](const auto& language) { return std::string(language.param.Code); });

struct TagCase {
    const char* Tag;
    bool RightToLeft;
};

TEST(RightToLeftTagTest, ArabicHebrewAndTheirKindReadFromTheRight)
{
    const TagCase cases[] = {
        {"he-IL", true}, {"ar-EG", true},  {"ar", true},     {"HE_il", true},  {"fa-IR", true},
        {"ur", true},    {"yi", true},     {"en-GB", false}, {"de-DE", false}, {"zh-TW", false},
        {"", false},     {"hr-HR", false}, {"arn", false},   {"heb", false},
    };
    for (const TagCase& c : cases) {
        EXPECT_EQ(RightToLeftTag(c.Tag), c.RightToLeft) << c.Tag;
    }
}

class TextLanguageTest : public SceneFixture {};

// Labels in the language of the texts in use, and each name of the language
// strip in its own: Han characters then take the forms their reader knows.
TEST_F(TextLanguageTest, TextsAreDrawnInTheirOwnLanguage)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [code, name, tag] :
         {std::tuple{"en_GB", "English", "en-GB"}, std::tuple{"zh_TW", "繁體中文", "zh-TW"},
          std::tuple{"zh_CN", "简体中文", "zh-CN"}, std::tuple{"ja_JP", "日本語", "ja-JP"}}) {
        auto texts = MarkedTexts(code);
        texts["tLangFileLANGID"] = tag;
        files.emplace_back(std::string(code) + ".language", LanguageFile(name, texts));
    }
    WriteZip(gameDir_ + "GlimmerdeckLanguages.zelk", files);
    WritePrefs("Language = zh_TW\n");
    StartToLoop();
    const auto languageOf = [this](const std::string& text) {
        const auto found = std::find(fake_.Text.TextsDrawn.begin(), fake_.Text.TextsDrawn.end(), text);
        return found == fake_.Text.TextsDrawn.end()
                   ? std::string("(not drawn)")
                   : fake_.Text.TextLanguages[static_cast<std::size_t>(found - fake_.Text.TextsDrawn.begin())];
    };
    EXPECT_EQ(languageOf("zh_TW New Game"), "zh-TW");
    EXPECT_EQ(languageOf("zh_TW Do you really want to quit?"), "zh-TW");
    EXPECT_EQ(languageOf("zh_TW Language"), "zh-TW");
    EXPECT_EQ(languageOf("繁體中文"), "zh-TW");
    EXPECT_EQ(languageOf("简体中文"), "zh-CN");
    EXPECT_EQ(languageOf("日本語"), "ja-JP");
    EXPECT_EQ(languageOf("English"), "en-GB");
}

} // namespace
} // namespace glimmer::testing
