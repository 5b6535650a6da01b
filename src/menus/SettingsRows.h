// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The settings rows at work: each row's value drawn, its arrows or box
// clicked, its place for the arrow keys. How the rows look and where their
// entries stand is in presentation/TextSprites.h (SettingsRows).

#include "menus/SceneItems.h"

#include <cstdint>
#include <vector>

namespace glimmer {

struct GameState;

// The rows' values, top to bottom, over the settings body.
void DrawSettingsRows(GameState& g);
// The rows top to bottom, each on its own line for the arrow keys.
std::vector<SceneItem> SettingsRowItems(GameState& g);
// Shows row of both size strips, the grey one too.
void ClipSizeStrips(GameState& g, std::int64_t row);

} // namespace glimmer
