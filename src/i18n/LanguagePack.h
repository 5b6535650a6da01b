// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The language pack: a ZIP of language files, or a directory holding them.

#include <string>

namespace glimmer {

struct GameState;

// Fills LanguageTable and LanguageRows from the pack's language files.
bool EnumerateLanguages(GameState& g, const std::string& packPath);
// Adds the entries of code + ".language" to the TextCatalogue.
bool LoadLanguage(GameState& g, const std::string& packPath, const std::string& code);

} // namespace glimmer
