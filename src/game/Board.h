#pragma once
// The board of 8 columns by 6 rows, its deal and its layout.

#include <array>
#include <cstdint>

namespace glimmer {

struct GameState;

enum CellState : std::int8_t { CellRemoved = 0, CellFaceDown = 1, CellFaceUp = 2, CellFading = 3 };

struct BoardCell {
    std::int64_t Card = 0; // sprite number of the face, 5 to 28
    std::int64_t X = 0;
    std::int64_t Y = 0;
    std::int8_t State = CellRemoved;
};

constexpr int BoardColumns = 8;
constexpr int BoardRows = 6;
constexpr int FirstFaceSprite = 5;
constexpr int LastFaceSprite = 28;

// Indexed [column][row].
using BoardCells = std::array<std::array<BoardCell, BoardRows>, BoardColumns>;

// Faces 5 to 28 in rows 0 to 2, again in rows 3 to 5, all face down.
void FillBoard(GameState& g);
// Fisher-Yates over the 48 cells as one sequence, whole records.
void ShuffleBoard(GameState& g);
// CardSize, BoardX, BoardY and every cell's X and Y from the screen size.
void LayOutBoard(GameState& g);
// Three shuffles, a fresh face-down layout, and the board scene.
void DealNewGame(GameState& g);

} // namespace glimmer
