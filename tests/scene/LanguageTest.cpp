// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Languages: the pack in both forms, the start language, a change of
// language, and the text sprites with the button table.

#include "i18n/Catalogue.h"
#include "i18n/LanguagePack.h"
#include "i18n/StartLanguage.h"
#include "presentation/Sprites.h"
#include "presentation/TextSprites.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

namespace glimmer::testing {
namespace {

namespace fs = std::filesystem;

class LanguageTest : public GameFixture {
protected:
    std::string Pack() const { return gameDir_ + "GlimmerdeckLanguages.zelk"; }
    static std::string Named(const std::string& name, const std::string& key = "tMenuQUIT",
                             const std::string& text = "Quit")
    {
        return LanguageFile(name, {{key, text}});
    }
    std::vector<std::string> Codes() const
    {
        std::vector<std::string> codes;
        for (const auto& row : g_->LanguageRows.Rows) {
            codes.push_back(row.Code);
        }
        return codes;
    }
    static std::set<std::string> TmpFiles()
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator("/tmp")) {
            const auto name = entry.path().filename().string();
            if (name.rfind("Glimmerdeck-", 0) == 0) {
                names.insert(name);
            }
        }
        return names;
    }
    // Files that appeared since `before` and stay: another process of the
    // game's (a test running beside this one) may hold one of its own for a
    // moment, so only what is still there after a while counts.
    static std::set<std::string> LeftBehind(const std::set<std::string>& before)
    {
        std::set<std::string> left;
        for (int look = 0; look < 100; ++look) {
            left.clear();
            for (const std::string& name : TmpFiles()) {
                if (before.count(name) == 0) {
                    left.insert(name);
                }
            }
            if (left.empty()) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return left;
    }
};

TEST_F(LanguageTest, OnlyLanguageFilesAtTheRootOfTheZipCount)
{
    WriteZip(Pack(), {{"fr_FR.language", Named("Français")},
                      {"notes.txt", "x"},
                      {"sub/", ""},
                      {"sub/de_DE.language", Named("Deutsch")},
                      {"EN_GB.LANGUAGE", Named("Shouting")},
                      {"empty.language", ""},
                      {"xx_XX.language", "no header group\n[Texts]\ntMenuQUIT = Weg\n"}});
    const auto before = TmpFiles();
    EXPECT_TRUE(EnumerateLanguages(*g_, Pack()));
    auto codes = Codes();
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<std::string>{"fr_FR", "xx_XX"}));
    EXPECT_TRUE(LoadLanguage(*g_, Pack(), "xx_XX"));
    EXPECT_EQ(TextOf(*g_, "tMenuQUIT"), "Weg");
    EXPECT_FALSE(LoadLanguage(*g_, Pack(), "empty"));
    EXPECT_FALSE(LoadLanguage(*g_, Pack(), "de_DE"));
    EXPECT_EQ(LeftBehind(before), std::set<std::string>{}) << "no temporary file outlives the operation";
}

TEST_F(LanguageTest, ANameWithoutHeaderIsListedAsEmpty)
{
    WriteZip(Pack(), {{"xx_XX.language", "[Texts]\ntMenuQUIT = Weg\n"}});
    EnumerateLanguages(*g_, Pack());
    ASSERT_EQ(g_->LanguageRows.Rows.size(), 1u);
    EXPECT_EQ(g_->LanguageRows.Rows[0].Name, "");
    EXPECT_EQ(g_->LanguageRows.Rows[0].Code, "xx_XX");
}

TEST_F(LanguageTest, TwoFilesWithOneNameGiveOneRowWithTheLaterCode)
{
    WriteZip(Pack(), {{"aa_AA.language", Named("Same")}, {"bb_BB.language", Named("Same")}});
    EnumerateLanguages(*g_, Pack());
    EXPECT_EQ(Codes(), (std::vector<std::string>{"bb_BB"}));
}

TEST_F(LanguageTest, RowsFollowTheBucketOrderNotTheArchiveOrder)
{
    WriteZip(Pack(),
             {{"a.language", Named("Deutsch")}, {"b.language", Named("English")}, {"c.language", Named("Dansk")}});
    EnumerateLanguages(*g_, Pack());
    std::vector<std::string> expected;
    for (const LanguageRecord* record : g_->LanguageTable.InOrder()) {
        expected.push_back(record->Code);
    }
    EXPECT_EQ(Codes(), expected);
    std::vector<std::uint32_t> buckets;
    for (const auto& row : g_->LanguageRows.Rows) {
        buckets.push_back(LanguageBucket(row.Name));
    }
    EXPECT_TRUE(std::is_sorted(buckets.begin(), buckets.end()));
}

TEST_F(LanguageTest, AnUnpackedFolderIsReadInPlace)
{
    fs::remove(Pack());
    fs::create_directories(Pack());
    WriteFile(Pack() + "/de_DE.language", Named("Deutsch", "tMenuQUIT", "Beenden"));
    WriteFile(Pack() + "/readme.txt", "x");
    // Left by a Mac copy and by editors: hidden, so no languages.
    WriteFile(Pack() + "/._de_DE.language", std::string("\0\5\26\7\0\2\0\0Mac OS X", 16));
    WriteFile(Pack() + "/.fr_FR.language", Named("Français"));
    const auto before = TmpFiles();
    fake_.Calls.clear();
    EXPECT_TRUE(EnumerateLanguages(*g_, Pack()));
    EXPECT_EQ(Codes(), (std::vector<std::string>{"de_DE"}));
    EXPECT_TRUE(LoadLanguage(*g_, Pack(), "de_DE"));
    EXPECT_EQ(TextOf(*g_, "tMenuQUIT"), "Beenden");
    EXPECT_EQ(fake_.CallCount("pack_unpack_to_file"), 0);
    EXPECT_EQ(LeftBehind(before), std::set<std::string>{});
}

TEST_F(LanguageTest, AMissingOrDamagedPackListsNothing)
{
    for (const std::string& bytes : {std::string(), std::string("not a zip at all")}) {
        WriteFile(Pack(), bytes);
        g_ = std::make_unique<GameState>(fake_.Hand());
        EXPECT_FALSE(EnumerateLanguages(*g_, Pack()));
        EXPECT_TRUE(g_->LanguageRows.Rows.empty());
        EXPECT_FALSE(LoadLanguage(*g_, Pack(), "en_GB"));
    }
    fs::remove(Pack());
    EXPECT_FALSE(EnumerateLanguages(*g_, Pack()));
}

struct StartCase {
    const char* Lang;  // nullptr: unset
    const char* Prefs; // in the user folder; nullptr: none; "GAMEDIR:" prefix: beside the executable
    const char* Expected;
};

std::ostream& operator<<(std::ostream& out, const StartCase& c)
{
    return out << "LANG=" << (c.Lang ? c.Lang : "(unset)") << " prefs=" << (c.Prefs ? c.Prefs : "(none)");
}

class StartLanguageTest : public LanguageTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartLanguageTest, TheStartLanguageFollowsPreferencesThenLangThenEnglish)
{
    const StartCase c = GetParam();
    WriteZip(Pack(), {{"en_GB.language", LanguageFile("English", EnglishTexts())},
                      {"de_DE.language", Named("Deutsch", "tMenuQUIT", "Beenden")}});
    if (c.Lang != nullptr) {
        fake_.System.Env["LANG"] = c.Lang;
    }
    if (c.Prefs != nullptr) {
        const std::string prefs = c.Prefs;
        if (prefs.rfind("GAMEDIR:", 0) == 0) {
            WriteFile(gameDir_ + "Glimmerdeck.prefs", prefs.substr(8));
        } else {
            fs::create_directories(home_ + "/.Quillfen/Glimmerdeck");
            WriteFile(home_ + "/.Quillfen/Glimmerdeck/Glimmerdeck.prefs", prefs);
        }
    }
    StartToLoop();
    EXPECT_EQ(g_->Language, c.Expected);
    EXPECT_EQ(g_->LanguageIndex, IndexOfLanguage(*g_, c.Expected));
}

INSTANTIATE_TEST_SUITE_P(Rules, StartLanguageTest,
                         ::testing::Values(StartCase{nullptr, nullptr, "en_GB"},
                                           StartCase{"de_DE.UTF-8", nullptr, "de_DE"},
                                           StartCase{"de_DE", nullptr, "de_DE"}, StartCase{"C", nullptr, "en_GB"},
                                           StartCase{"de_DE.UTF-8", "[Settings]\nLanguage = en_GB\n", "en_GB"},
                                           StartCase{"de_DE.UTF-8", "[Settings]\nMusic = 1\n", "de_DE"},
                                           StartCase{"de_DE.UTF-8", "GAMEDIR:[Settings]\nLanguage =\n", "en_GB"},
                                           StartCase{"de_DE.UTF-8", "GAMEDIR:[Settings]\nMusic = 1\n", "en_GB"},
                                           StartCase{nullptr, "[Settings]\nLanguage = xx_YY\n", "en_GB"}));

// A first run under a LANG the pack does not list exactly: the same language
// of another country before English. A code a preferences file names is
// taken at its word: unlisted, it becomes English.
class SameLanguageTest : public LanguageTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SameLanguageTest, AFirstRunFindsTheLanguageOfAnotherCountry)
{
    const StartCase c = GetParam();
    WriteZip(Pack(), {{"en_GB.language", LanguageFile("English", EnglishTexts())},
                      {"de_DE.language", Named("Deutsch", "tMenuQUIT", "Beenden")},
                      {"fr_FR.language", Named("Français", "tMenuQUIT", "Quitter")},
                      {"es_ES.language", Named("Español", "tMenuQUIT", "Salir")},
                      {"pt_PT.language", Named("Português", "tMenuQUIT", "Sair")},
                      {"pt_BR.language", Named("Português do Brasil", "tMenuQUIT", "Sair")}});
    fake_.System.Env["LANG"] = c.Lang;
    if (c.Prefs != nullptr) {
        fs::create_directories(home_ + "/.Quillfen/Glimmerdeck");
        WriteFile(home_ + "/.Quillfen/Glimmerdeck/Glimmerdeck.prefs", c.Prefs);
    }
    StartToLoop({"/LOG"});
    EXPECT_EQ(g_->Language, c.Expected);
    const auto lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Load language (" + std::string(c.Expected) + "):\t\tOK"),
              lines.end());
    ASSERT_GE(g_->LanguageIndex, 0);
    ASSERT_LT(g_->LanguageIndex, static_cast<std::int64_t>(g_->LanguageRows.Rows.size()));
    EXPECT_EQ(g_->LanguageRows.Rows[static_cast<std::size_t>(g_->LanguageIndex)].Code, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Countries, SameLanguageTest,
                         ::testing::Values(StartCase{"de_AT.UTF-8", nullptr, "de_DE"},
                                           StartCase{"fr_CA.UTF-8", nullptr, "fr_FR"},
                                           StartCase{"es_MX.UTF-8", nullptr, "es_ES"},
                                           StartCase{"pt_BR.UTF-8", nullptr, "pt_BR"},
                                           StartCase{"pt_PT.UTF-8", nullptr, "pt_PT"},
                                           StartCase{"de", nullptr, "de_DE"}, StartCase{"de_AT@euro", nullptr, "de_DE"},
                                           StartCase{"C", nullptr, "en_GB"}, StartCase{"ja_JP.UTF-8", nullptr, "en_GB"},
                                           StartCase{"de_AT.UTF-8", "[Settings]\nMusic = 0\n", "de_DE"},
                                           StartCase{"fr_CA.UTF-8", "[Settings]\nLanguage = de_AT\n", "en_GB"}));

TEST_F(LanguageTest, APackWithoutEnglishStartsWithEmptyTexts)
{
    WriteZip(Pack(), {{"de_DE.language", Named("Deutsch", "tMenuQUIT", "Beenden")}});
    fake_.System.Env["LANG"] = "fr_FR.UTF-8";
    StartToLoop({"/LOG"});
    EXPECT_EQ(g_->Language, "en_GB");
    EXPECT_TRUE(g_->TextCatalogue.empty());
    EXPECT_EQ(g_->LanguageIndex, 0);
    const auto lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Load language (en_GB):\t\tFAILED"), lines.end());
    EXPECT_EQ(fake_.Sprites.sprite_width(SpriteQuit), 0) << "an empty text is clipped to nothing";
    EXPECT_EQ(g_->Buttons[EntryQuit].Width, 0);
}

TEST_F(LanguageTest, AChangeOfLanguageKeepsTextsTheNewFileLacks)
{
    WriteZip(Pack(), {{"en_GB.language", LanguageFile("English", EnglishTexts())},
                      {"de_DE.language", Named("Deutsch", "tMenuQUIT", "Beenden")}});
    StartToLoop({"/LOG"});
    const auto quitX = g_->Buttons[EntryQuit].X;
    ApplyLanguageChange(*g_, "de_DE");
    EXPECT_EQ(TextOf(*g_, "tMenuQUIT"), "Beenden");
    EXPECT_EQ(TextOf(*g_, "tMenuSTART"), "New Game");
    EXPECT_NE(g_->Buttons[EntryQuit].X, quitX) << "re-centred for the new width";
    EXPECT_EQ(g_->Buttons[EntryQuit].Width, 7 * 20);
    EXPECT_EQ(LogLines().back(), "Load language (de_DE):\t\tOK");
    const auto lines = LogLines().size();
    ApplyLanguageChange(*g_, "de_DE");
    EXPECT_EQ(LogLines().size(), lines) << "the same language changes nothing";
    ApplyLanguageChange(*g_, "zz_ZZ");
    EXPECT_EQ(g_->Language, "zz_ZZ");
    EXPECT_EQ(LogLines().back(), "Load language (zz_ZZ):\t\tFAILED");
    EXPECT_EQ(TextOf(*g_, "tMenuQUIT"), "Beenden");
}

struct ButtonCase {
    ButtonEntry Entry;
    std::int64_t Sprite, X, Y, Width;
};

class ButtonTableTest : public LanguageTest, public ::testing::WithParamInterface<std::int64_t> {};

TEST_P(ButtonTableTest, EntriesStandWhereTheLayoutPutsThem)
{
    const std::int64_t w = GetParam();
    const std::int64_t h = w * 9 / 16;
    fake_.Screen.Desktop = {w, h};
    StartToLoop();
    const std::int64_t mx = (w - 678) / 2;
    const std::int64_t my = (h - 640) / 2;
    // The fake draws every character half the font's points wide.
    const auto line = [](const std::string& text, std::int64_t points) {
        return static_cast<std::int64_t>(text.size()) * points / 2;
    };
    const std::int64_t yes = line("Yes", 20);
    const std::int64_t no = line("No", 20);
    const std::int64_t cancel = line("Cancel", 20);
    const ButtonCase cases[] = {
        {EntryStart, SpriteStart, (w - line("New Game", 40)) / 2, my + 150, line("New Game", 40)},
        {EntryContinue, SpriteContinue, (w - line("Continue", 40)) / 2, my + 230, line("Continue", 40)},
        {EntrySettings, SpriteSettings, (w - line("Settings", 40)) / 2, my + 310, line("Settings", 40)},
        {EntryCredits, SpriteCredits, (w - line("Credits", 40)) / 2, my + 390, line("Credits", 40)},
        {EntryQuit, SpriteQuit, (w - line("Quit", 40)) / 2, my + 480, line("Quit", 40)},
        {EntryCreditsOk, SpriteOk, (w - 20) / 2, my + 540, 20},
        {EntryYes, SpriteYes, (w - 540) / 2 + 20, my + 300, yes},
        {EntryNo, SpriteNo, (w - 540) / 2 + 540 - no - 20, my + 300, no},
        {EntryPreviousLanguage, 51, mx + 269, my + 230, 20},
        {EntryNextLanguage, 53, mx + 569, my + 230, 20},
        {EntryMusicBox, 55, mx + 269, my + 270, 20},
        {EntrySettingsOk, SpriteOk, mx + 100, my + 580, 20},
        {EntrySettingsCancel, SpriteCancel, mx + 678 - cancel - 100, my + 580, cancel},
    };
    for (const ButtonCase& c : cases) {
        const Button& b = g_->Buttons[c.Entry];
        EXPECT_EQ(b.Sprite, c.Sprite) << "entry " << c.Entry;
        EXPECT_EQ(b.X, c.X) << "entry " << c.Entry;
        EXPECT_EQ(b.Y, c.Y) << "entry " << c.Entry;
        EXPECT_EQ(b.Width, c.Width) << "entry " << c.Entry;
    }
    EXPECT_EQ(fake_.Sprites.sprite_width(SpriteQuitQuestion), 540);
    EXPECT_EQ(fake_.Sprites.sprite_height(SpriteStartQuestion), 80);
    EXPECT_EQ(fake_.Sprites.sprite_width(SpriteDimming), w);
}

INSTANTIATE_TEST_SUITE_P(Screens, ButtonTableTest, ::testing::Values(1280, 1920));

TEST_F(LanguageTest, AMenuTextWiderThan500PixelsIsCutThere)
{
    auto texts = EnglishTexts();
    texts["tMenuSTART"] = std::string(40, 'W'); // 800 pixels in the fake
    WriteZip(Pack(), {{"en_GB.language", LanguageFile("English", texts)}});
    StartToLoop();
    EXPECT_EQ(g_->Buttons[EntryStart].Width, 500);
    EXPECT_EQ(fake_.Sprites.sprite_width(SpriteStart), 500);
    EXPECT_EQ(g_->Buttons[EntryStart].X, (1280 - 500) / 2);
}

TEST_F(LanguageTest, StripsShowTheRowOfTheCurrentChoice)
{
    WriteZip(Pack(), {{"en_GB.language", LanguageFile("English", EnglishTexts())},
                      {"de_DE.language", Named("Deutsch")},
                      {"fr_FR.language", Named("Français")}});
    UseWindowedDisplay("1280x720");
    StartToLoop();
    EXPECT_EQ(fake_.Sprites.ByNumber[SpriteLanguageStrip].TexH, 90);
    EXPECT_EQ(fake_.Sprites.ByNumber[SpriteLanguageStrip].ClipY, 30 * IndexOfLanguage(*g_, "en_GB"));
    EXPECT_EQ(fake_.Sprites.ByNumber[SpriteLanguageStrip].ClipH, 30);
    EXPECT_EQ(fake_.Sprites.ByNumber[SpriteDisplayStrip].ClipY, 30);
    EXPECT_EQ(fake_.Sprites.ByNumber[SpriteSizeStrip].ClipY, 60) << "1280x720 is the third size as text";
    EXPECT_EQ(fake_.Sprites.ByNumber[SpriteSizeStripGrey].ClipY, 60);
}

} // namespace
} // namespace glimmer::testing
