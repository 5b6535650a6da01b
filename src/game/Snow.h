// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The snow that falls behind the cards.

#include "state/Snowflake.h"

namespace glimmer {

struct GameState;

constexpr int SnowflakeCount = 150;

// Every flake enters from above the top edge at a first speed of 1 to 50.
void SpawnSnowflakes(GameState& g);
// Draws every flake, moves it, and respawns those past the bottom at 1 to 5.
void StepSnow(GameState& g);

} // namespace glimmer
