// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Saving the frame just drawn as a dated PNG.

#include <string>

namespace glimmer {

struct GameState;
struct LocalTime;

// "Glimmerdeck " + "%dd-%mm-%yyyy %hh-%ii-%ss" + ".png".
std::string ScreenshotName(const LocalTime& t);
void TakeScreenshot(GameState& g);

} // namespace glimmer
