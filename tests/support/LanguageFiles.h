// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The language files of data/languages as the tests see them: the keys the game
// looks up, with the kind of sprite each text is drawn into, and each file read
// through the game's own preference file reader.

#include "config/PrefsSyntax.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace glimmer::testing {

// Where a text ends up, which decides the room it has.
enum class TextKind {
    MenuEntry,     // one line, font 0
    Button,        // one line, font 3
    Label,         // settings label, font 1, left of the arrows
    DisplayKind,   // a row of the display-kind strip, font 1
    Question,      // paragraph, font 3, 540 x 80
    CreditHeading, // a credits heading, font 2
    CreditLine,    // a credited line under a heading, font 2
    ErrorMessage,  // message box text, not drawn by the game's fonts
    PlayerTag,     // a player's name before a count, font 3, on the players' band
    Outcome,       // the end's line, font 3, with every player's name in a draw of all
    PicturesNote,  // the note a dropped folder brings, font 3, with a folder's name, on the narrowest screen
};

// Every key the game looks up, read from the game's own sources: each quoted
// "tMenu...", "tQuestions...", "tCredits..." or "tError..." key in src/, sorted.
const std::vector<std::string>& GameTextKeys();

// Where the text of each key is drawn, which decides the room it has.
const std::map<std::string, TextKind>& TextPlaces();

// src in the source tree, found from this file's own place.
std::filesystem::path SourceDirectory();

// The keys of the "LANGUAGE FILE" header group.
const std::vector<std::string>& HeaderKeys();

// data/languages in the source tree, found from this file's own place.
std::filesystem::path LanguageDirectory();

// Language codes of every *.language file there, sorted.
std::vector<std::string> LanguageCodes();

struct LanguageFileContents {
    std::string Bytes;
    bool Opened = false;
    // The lines as the preference file syntax parses them, in file order.
    PrefsDocument Nodes;
    // Header values, in the order of HeaderKeys(); empty when absent.
    std::vector<std::string> Header;
    // Every entry under a group header, in file order, as the game loads them.
    std::vector<std::pair<std::string, std::string>> Entries;
};

// Reads one language file by code with prefs_open and friends.
LanguageFileContents ReadLanguageFile(const std::string& code);

} // namespace glimmer::testing
