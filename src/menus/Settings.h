// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The settings screen: language, music, display kind and window size, chosen
// on pending copies; OK applies them, CANCEL and Escape drop them.

#include <cstdint>

namespace glimmer {

struct GameState;

void OpenSettings(GameState& g);
void DrawSettingsOverlay(GameState& g);
void SettingsClick(GameState& g, std::int64_t x, std::int64_t y);

} // namespace glimmer
