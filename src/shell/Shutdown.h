// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The orderly quit; the fatal errors and the common end are in ending/.

namespace glimmer {

struct GameState;

// Saves the preferences, fades the music and ends the program.
[[noreturn]] void Shutdown(GameState& g);
// From now on a lost display ends the session as the orderly quit does: a
// logout or a server that went away is no failure, and the settings are kept.
void EndSessionWhenDisplayIsLost(GameState& g);

} // namespace glimmer
