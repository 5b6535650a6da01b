// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The cells of the board of 8 columns by 6 rows, as the game's state holds them.

#include <array>
#include <cstdint>

namespace glimmer {

enum CellState : std::int8_t { CellRemoved = 0, CellFaceDown = 1, CellFaceUp = 2, CellFading = 3 };

struct BoardCell {
    std::int64_t Card = 0; // sprite number of the face, 5 to 28
    std::int64_t X = 0;
    std::int64_t Y = 0;
    std::int8_t State = CellRemoved;
};

constexpr int BoardColumns = 8;
constexpr int BoardRows = 6;

// Indexed [column][row].
using BoardCells = std::array<std::array<BoardCell, BoardRows>, BoardColumns>;

} // namespace glimmer
