// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pass's drawing, its clicks and Escape, each as the scene's row of the scene table says.

#include <cstdint>

namespace glimmer {

struct GameState;

void DrawScene(GameState& g);
void LeftClick(GameState& g, std::int64_t x, std::int64_t y);
void RightClick(GameState& g);
void EscapeKey(GameState& g);

} // namespace glimmer
