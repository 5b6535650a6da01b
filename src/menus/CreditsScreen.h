// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Who made the game, with one OK back to the menu.

#include <cstdint>

namespace glimmer {

struct GameState;

void DrawCreditsOverlay(GameState& g);
void CreditsClick(GameState& g, std::int64_t x, std::int64_t y);

} // namespace glimmer
