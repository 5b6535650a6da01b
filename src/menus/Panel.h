// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every menu and dialog shares: the panel over the dimmed board.

#include <cstdint>

namespace glimmer {

struct GameState;

struct PanelOrigin {
    std::int64_t Mx;
    std::int64_t My;
};

// The panel's top-left corner, centred on the screen.
PanelOrigin PanelCorner(GameState& g);
// Dimming at 128, the panel's shadow at 128, the panel.
void DrawPanel(GameState& g);
// A title sprite centred at my + 140 and the gradient bar under it.
void DrawTitle(GameState& g, int titleSprite);
// Draws a sprite centred horizontally at y.
void DrawCentred(GameState& g, int sprite, std::int64_t y);
// The 100 ms pause that keeps a held button from acting every pass in full screen.
void FullScreenPause(GameState& g);

} // namespace glimmer
