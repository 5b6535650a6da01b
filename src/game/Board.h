// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board of 8 columns by 6 rows, its deal and its layout.

#include "state/BoardCells.h"

namespace glimmer {

struct GameState;

constexpr int FirstFaceSprite = 5;
constexpr int LastFaceSprite = 28;

// Faces 5 to 28 in rows 0 to 2, again in rows 3 to 5, all face down.
void FillBoard(GameState& g);
// Fisher-Yates over the 48 cells as one sequence, whole records.
void ShuffleBoard(GameState& g);
// CardSize, BoardX, BoardY and every cell's X and Y from the screen size.
void LayOutBoard(GameState& g);
// Three shuffles, a fresh face-down layout, and the board scene.
void DealNewGame(GameState& g);

} // namespace glimmer
