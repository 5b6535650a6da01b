// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How many cards a game lies out, and which block of the grid they fill.

#include "state/BoardCells.h"

#include <cstdint>
#include <iterator>

namespace glimmer {

// The sizes a game can have, smallest first; the last fills the whole grid.
constexpr std::int64_t BoardSizes[] = {12, 24, 36, 48};
constexpr std::int64_t FullBoardCards = BoardColumns * BoardRows;
static_assert(BoardSizes[std::size(BoardSizes) - 1] == FullBoardCards, "the largest game fills the grid");

// The place of cards in BoardSizes, or -1 when it is none of them.
constexpr std::int64_t BoardSizeIndex(std::int64_t cards)
{
    for (std::size_t i = 0; i < std::size(BoardSizes); ++i) {
        if (BoardSizes[i] == cards) {
            return static_cast<std::int64_t>(i);
        }
    }
    return -1;
}

// A block of the grid from its top-left cell (0, 0).
struct BoardBlock {
    int Columns;
    int Rows;
};

// Each smaller block keeps the grid's landscape shape, or is square.
constexpr BoardBlock BlockOf(std::int64_t cards)
{
    switch (cards) {
    case 12:
        return {4, 3};
    case 24:
        return {6, 4};
    case 36:
        return {6, 6};
    default:
        return {BoardColumns, BoardRows};
    }
}

constexpr bool EveryBlockHoldsItsCards()
{
    for (const std::int64_t cards : BoardSizes) {
        const BoardBlock block = BlockOf(cards);
        if (block.Columns * block.Rows != cards || block.Columns > BoardColumns || block.Rows > BoardRows) {
            return false;
        }
    }
    return true;
}
static_assert(EveryBlockHoldsItsCards(), "each size fills a block of the grid exactly");

} // namespace glimmer
