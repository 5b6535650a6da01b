// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board of 8 columns by 6 rows, its deal and its layout. A game of fewer
// than 48 cards fills a block of the grid (state/BoardSizes.h); the cells
// outside it lie removed.

#include "state/BoardCells.h"

namespace glimmer {

struct GameState;

constexpr int FirstFaceSprite = 5;
constexpr int LastFaceSprite = 28;

// Faces 5 to 28 in rows 0 to 2, again in rows 3 to 5, all face down.
void FillBoard(GameState& g);
// Fisher-Yates over the 48 cells as one sequence, whole records.
void ShuffleBoard(GameState& g);
// The board behind the first menu, of the size the preferences chose: the
// whole grid shuffled once, or a smaller board's pairs chosen as a deal does.
void ShuffleFirstBoard(GameState& g);
// CardSize from the screen size; BoardX, BoardY, and every cell's X and Y,
// with the block of the board lying out centred.
void LayOutBoard(GameState& g);
// Three shuffles (or a smaller board's pairs), a fresh face-down layout, and the board scene.
void DealNewGame(GameState& g);
// Whether the cell lies in the block of the board lying out.
bool InPlay(const GameState& g, int column, int row);

} // namespace glimmer
