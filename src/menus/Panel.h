// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every menu and dialog shares: the panel over the dimmed board.

#include "menus/SceneItems.h"

#include <cstdint>

namespace glimmer {

struct GameState;

// The panel's shadow lies this far right of and below it, in 1080p pixels.
constexpr std::int64_t PanelShadowOffset = 3;
// A dialog's title and the bar under it, as offsets from the panel's top edge.
constexpr std::int64_t TitleY = 140;
constexpr std::int64_t TitleBarY = 216;

// Dimming at 128, the panel's shadow at 128, the panel.
void DrawPanel(GameState& g);
// A title sprite centred at TitleY and the gradient bar under it.
void DrawTitle(GameState& g, int titleSprite);
// Draws a sprite centred horizontally at y.
void DrawCentred(GameState& g, int sprite, std::int64_t y);
// The pause after a click that keeps a held button from acting every pass in full screen.
constexpr int ClickPauseMs = 100;
void FullScreenPause(GameState& g);
// The pause, then the menu: NO, the credits' OK and a click on the finish picture.
AfterClick BackToMenu(GameState& g);

} // namespace glimmer
