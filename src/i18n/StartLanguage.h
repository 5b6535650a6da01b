// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which language the game starts in, and loading the one chosen.

#include <string>

namespace glimmer {

struct GameState;

// Loads Language from the pack and logs the outcome.
void LoadCurrentLanguage(GameState& g);
// The languages listed (and logged); a language taken from LANG that is not
// listed becomes the first listed one of the same language part; then
// "en_GB" when Language is not among them; the language loaded and its row found.
void ChooseStartLanguage(GameState& g);

} // namespace glimmer
