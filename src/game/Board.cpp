// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Board.h"

#include "platform/Platform.h"
#include "state/GameState.h"

#include <utility>

namespace glimmer {

namespace {

BoardCell& CellAt(GameState& g, int index)
{
    return g.Board[static_cast<std::size_t>(index % BoardColumns)][static_cast<std::size_t>(index / BoardColumns)];
}

} // namespace

void FillBoard(GameState& g)
{
    for (int half = 0; half < 2; ++half) {
        std::int64_t card = FirstFaceSprite;
        for (int row = half * 3; row < half * 3 + 3; ++row) {
            for (int column = 0; column < BoardColumns; ++column) {
                BoardCell& cell = g.Board[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
                cell.Card = card++;
                cell.State = CellFaceDown;
            }
        }
    }
}

void ShuffleBoard(GameState& g)
{
    // The 48 cells taken as one sequence, row by row.
    for (int i = 1; i < BoardColumns * BoardRows; ++i) {
        const auto j = static_cast<int>(g.P.random(0, i));
        std::swap(CellAt(g, i), CellAt(g, j));
    }
}

void LayOutBoard(GameState& g)
{
    const std::int64_t w = g.ScreenWidth;
    const std::int64_t h = g.ScreenHeight;
    if ((w == 1280 && h == 1024) || (w == 1024 && h == 1280)) {
        g.CardSize = (w - 80) / 8;
    } else {
        g.CardSize = (h - 60) / 6;
    }
    g.BoardX = (w - 8 * (g.CardSize + 10)) / 2 + 5;
    g.BoardY = (h - 6 * (g.CardSize + 10)) / 2 + 5;
    for (int column = 0; column < BoardColumns; ++column) {
        for (int row = 0; row < BoardRows; ++row) {
            BoardCell& cell = g.Board[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            cell.X = g.BoardX + (g.CardSize + 10) * column;
            cell.Y = g.BoardY + (g.CardSize + 10) * row;
        }
    }
}

void DealNewGame(GameState& g)
{
    ShuffleBoard(g);
    ShuffleBoard(g);
    ShuffleBoard(g);
    LayOutBoard(g);
    for (auto& column : g.Board) {
        for (auto& cell : column) {
            cell.State = CellFaceDown;
        }
    }
    g.CardsLeft = 48;
    g.TurnedCount = 0;
    // A pair still showing from the last game must not shorten the first mismatch.
    g.FrameCounter = 0;
    g.FadeLevel = 255;
    g.GameStarted = 1;
    g.Scene = SceneBoard;
}

} // namespace glimmer
