// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board and the finish picture over it, as the keys and clicks meet them.

#include "menus/SceneItems.h"

#include <cstdint>
#include <vector>

namespace glimmer {

struct GameState;

// The cells in play row by row, the cells outside a smaller board's block left
// out. A click goes to the board's own handler.
std::vector<SceneItem> BoardItems(GameState& g);
// The board keeps the cell the focus last stood on while the player is away.
std::int64_t BoardStartItem(const GameState& g);
void RememberBoardCell(GameState& g, std::int64_t item);

// A click anywhere leaves the finish picture for the menu.
void WellDoneClick(GameState& g, std::int64_t x, std::int64_t y);
// The whole screen, with nothing to ring.
std::vector<SceneItem> WellDoneItems(GameState& g);

} // namespace glimmer
