// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hub: start, continue, settings, credits, quit.

#include "menus/SceneItems.h"

#include <cstdint>
#include <vector>

namespace glimmer {

struct GameState;

void DrawMenuOverlay(GameState& g);
// The entries, top to bottom.
std::vector<SceneItem> MenuItems(GameState& g);
// CONTINUE while a game is on, else START.
std::int64_t MenuStartItem(const GameState& g);

} // namespace glimmer
