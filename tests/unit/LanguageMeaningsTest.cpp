// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Meanings translations once lost or gained, held as tables of words: a word a
// text must carry, or one it must not, as that language's reader would read it.
// The words are matched exactly, in the case the texts write them.

#include "support/LanguageFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace glimmer::testing {
namespace {

struct LanguageWord {
    const char* Code;
    const char* Word;
};

std::string TextOf(const std::string& code, const std::string& key)
{
    const LanguageFileContents file = ReadLanguageFile(code);
    EXPECT_TRUE(file.Opened) << "no language file " << code;
    for (const auto& [entryKey, value] : file.Entries)
        if (entryKey == key)
            return value;
    return {};
}

// The window-size label sits beside the "Display" row: named after the screen,
// the two read alike.
constexpr LanguageWord ScreenWords[] = {
    {"bg_BG", "екран"},
    {"el_GR", "οθόνη"}, // also the stem of οθόνης
    {"ja_JP", "画面"},
};

// "This game will be lost" says nothing of for how long.
constexpr LanguageWord ForeverWords[] = {
    {"ar_EG", "إلى الأبد"},     {"ar_EG", "للأبد"},        {"bg_BG", "завинаги"},     {"ca_ES", "per sempre"},
    {"cs_CZ", "navždy"},        {"da_DK", "for altid"},    {"da_DK", "for evigt"},    {"de_DE", "für immer"},
    {"el_GR", "για πάντα"},     {"en_GB", "forever"},      {"es_ES", "para siempre"}, {"fi_FI", "ikuisesti"},
    {"fr_FR", "pour toujours"}, {"fr_FR", "à jamais"},     {"he_IL", "לתמיד"},        {"hr_HR", "zauvijek"},
    {"hu_HU", "örökre"},        {"it_IT", "per sempre"},   {"ja_JP", "永遠"},         {"ja_JP", "永久"},
    {"ko_KR", "영원히"},        {"lt_LT", "visam laikui"}, {"nb_NO", "for alltid"},   {"nl_NL", "voor altijd"},
    {"pl_PL", "na zawsze"},     {"pt_BR", "para sempre"},  {"pt_PT", "para sempre"},  {"ro_RO", "pentru totdeauna"},
    {"ru_RU", "навсегда"},      {"sk_SK", "navždy"},       {"sv_SE", "för alltid"},   {"tr_TR", "sonsuza"},
    {"uk_UA", "назавжди"},      {"zh_CN", "永远"},         {"zh_TW", "永遠"},
};

// "Borderless window": without its noun the row reads as a frame setting, not a
// kind of display.
constexpr LanguageWord BorderlessWindowWords[] = {
    {"ar_EG", "نافذة"},   {"bg_BG", "Прозорец"}, {"ca_ES", "Finestra"}, {"cs_CZ", "Okno"},
    {"da_DK", "vindue"},  {"de_DE", "Fenster"},  {"el_GR", "Παράθυρο"}, {"en_GB", "window"},
    {"es_ES", "Ventana"}, {"fi_FI", "ikkuna"},   {"fr_FR", "Fenêtre"},  {"he_IL", "חלון"},
    {"hr_HR", "Prozor"},  {"hu_HU", "ablak"},    {"it_IT", "Finestra"}, {"ja_JP", "ウィンドウ"},
    {"ko_KR", "창"},      {"lt_LT", "Langas"},   {"nb_NO", "vindu"},    {"nl_NL", "venster"},
    {"pl_PL", "Okno"},    {"pt_BR", "Janela"},   {"pt_PT", "Janela"},   {"ro_RO", "Fereastră"},
    {"ru_RU", "Окно"},    {"sk_SK", "Okno"},     {"sv_SE", "fönster"},  {"tr_TR", "pencere"},
    {"uk_UA", "Вікно"},   {"zh_CN", "窗口"},     {"zh_TW", "視窗"},
};

// A missing text holds no word at all, so each check first needs the text.
void ExpectWithout(const char* key, const LanguageWord& row)
{
    const std::string text = TextOf(row.Code, key);
    ASSERT_FALSE(text.empty()) << row.Code << " has no " << key;
    EXPECT_EQ(text.find(row.Word), std::string::npos)
        << row.Code << " " << key << " = " << text << " says " << row.Word;
}

TEST(LanguageMeanings, WindowSizeNamesTheWindowNotTheScreen)
{
    for (const LanguageWord& row : ScreenWords)
        ExpectWithout("tMenuWINDOWSIZE", row);
}

TEST(LanguageMeanings, StartQuestionLosesTheGameWithoutForever)
{
    for (const LanguageWord& row : ForeverWords)
        ExpectWithout("tQuestionsSTART", row);
}

TEST(LanguageMeanings, BorderlessLabelNamesTheWindow)
{
    for (const LanguageWord& row : BorderlessWindowWords) {
        const std::string text = TextOf(row.Code, "tMenuBORDERLESS");
        EXPECT_NE(text.find(row.Word), std::string::npos)
            << row.Code << " tMenuBORDERLESS = " << text << " lacks " << row.Word;
    }
}

} // namespace
} // namespace glimmer::testing
