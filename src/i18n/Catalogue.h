// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the language in use, and the choice of that language.

#include <cstdint>
#include <string>

namespace glimmer {

struct GameState;

// The text of key; empty when no loaded language ever held it.
const std::string& TextOf(const GameState& g, const std::string& key);
// The same, with the English text where the language has none for the key:
// language files from elsewhere may not know the newer keys yet.
std::string TextOf(const GameState& g, const std::string& key, const std::string& english);
// Row of code in LanguageRows (cursor left there), else 0 with the cursor on the last row.
std::int64_t IndexOfLanguage(GameState& g, const std::string& code);
// The pack path in the game's folder.
std::string LanguagePackPath(const GameState& g);

} // namespace glimmer
