// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// From process start to the first pass of the main loop.

namespace glimmer {

struct GameState;

// Every start-up step in its order; a fatal failure ends the program.
void StartUp(GameState& g);

} // namespace glimmer
