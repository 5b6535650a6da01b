// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "config/Preferences.h"

#include "config/PrefsFile.h"
#include "platform/Facilities.h"
#include "state/GameState.h"

namespace glimmer {

namespace {

constexpr const char* PrefsName = "Glimmerdeck.prefs";

// A file from before the board sizes, or any value but a size the game offers
// written out plainly, means the whole board.
std::int64_t BoardSizeOf(const std::string& value)
{
    for (const std::int64_t cards : BoardSizes) {
        if (value == std::to_string(cards)) {
            return cards;
        }
    }
    return FullBoardCards;
}

// A whole number from low to high written out plainly; anything else is otherwise.
std::int64_t ChoiceOf(const std::string& value, std::int64_t low, std::int64_t high, std::int64_t otherwise)
{
    for (std::int64_t n = low; n <= high; ++n) {
        if (value == std::to_string(n)) {
            return n;
        }
    }
    return otherwise;
}

} // namespace

bool ReadPreferences(GameState& g, const std::string& dir)
{
    PrefsFile file(g.Files);
    if (!prefs_open(file, dir + PrefsName)) {
        return false;
    }
    prefs_select_group(file, "Settings");
    g.Language = prefs_read_string(file, "Language", "");
    g.Music = prefs_read_int(file, "Music", 1);
    g.GameScreen = prefs_read_int(file, "GameScreen", g.GameScreen);
    g.ScreenMode = prefs_read_string(file, "ScreenMode", "1280x720");
    // A file from before the sound effects has no such line: they are on.
    g.Sounds = prefs_read_int(file, "Sounds", 1) != 0 ? 1 : 0;
    g.Cards = BoardSizeOf(prefs_read_string(file, "Cards", ""));
    g.Players = ChoiceOf(prefs_read_string(file, "Players", ""), FewestPeople, MostPeople, FewestPeople);
    g.Computer = ChoiceOf(prefs_read_string(file, "Computer", ""), ComputerOff, StrongestComputer, ComputerOff);
    g.Pictures = prefs_read_string(file, "Pictures", "");
    prefs_close(file);
    return true;
}

bool WritePreferences(GameState& g, const std::string& dir)
{
    PrefsFile file(g.Files);
    if (!prefs_create(file, dir + PrefsName)) {
        return false;
    }
    prefs_write_comment(file, "Glimmerdeck 1.0 Preferences");
    prefs_select_group(file, "Settings");
    prefs_write_string(file, "Language", g.Language);
    prefs_write_int(file, "Music", g.Music);
    prefs_write_int(file, "GameScreen", g.GameScreen);
    prefs_write_string(file, "ScreenMode", g.ScreenMode);
    prefs_write_int(file, "Sounds", g.Sounds);
    prefs_write_int(file, "Cards", g.Cards);
    prefs_write_int(file, "Players", g.Players);
    prefs_write_int(file, "Computer", g.Computer);
    // Winter writes no line: a file from before the player's pictures stays as it was.
    if (!g.Pictures.empty()) {
        prefs_write_string(file, "Pictures", g.Pictures);
    }
    prefs_close(file);
    return true;
}

std::string SystemLanguage(GameState& g)
{
    const std::string lang = g.System.environment("LANG").value_or("");
    return lang.substr(0, lang.find('.'));
}

void FallBackToSystemLanguage(GameState& g)
{
    if (!g.Language.empty()) {
        return;
    }
    g.Language = SystemLanguage(g);
    g.LanguageFromSystem = !g.Language.empty();
    if (g.Language.empty()) {
        g.Language = DefaultLanguage;
    }
}

} // namespace glimmer
