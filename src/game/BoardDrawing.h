// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing the board: cards with their shadows, and the finish picture.

namespace glimmer {

struct GameState;

// The 48 cells by state; lowers FadeLevel after each fading cell.
void DrawBoard(GameState& g);
// The overlay of the well-done scene, fading in over the darkening board.
void DrawWellDone(GameState& g);

} // namespace glimmer
