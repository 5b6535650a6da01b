// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hub: start, continue, settings, credits, quit.

#include <cstdint>

namespace glimmer {

struct GameState;

void DrawMenuOverlay(GameState& g);
void MenuClick(GameState& g, std::int64_t x, std::int64_t y);

} // namespace glimmer
