// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Who made the game, with one OK back to the menu.

#include "menus/SceneItems.h"

#include <vector>

namespace glimmer {

struct GameState;

void DrawCreditsOverlay(GameState& g);
std::vector<SceneItem> CreditsItems(GameState& g);

} // namespace glimmer
