// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The settings that persist between runs, in "Glimmerdeck.prefs".

#include <string>

namespace glimmer {

struct GameState;

// The language when neither the preferences nor LANG name one.
constexpr const char* DefaultLanguage = "en_GB";

// True when dir + "Glimmerdeck.prefs" could be opened; missing keys keep their values.
bool ReadPreferences(GameState& g, const std::string& dir);
// True when the file could be written.
bool WritePreferences(GameState& g, const std::string& dir);
// LANG up to its first "."; empty when unset or empty.
std::string SystemLanguage(GameState& g);
// Working from UserDir: an empty Language becomes LANG's, else "en_GB".
void FallBackToSystemLanguage(GameState& g);

} // namespace glimmer
