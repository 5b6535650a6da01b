// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The display kinds, the window sizes, and opening the screen.

#include "config/Version.h"

#include <cstdint>
#include <string>

namespace glimmer {

struct GameState;

constexpr const char* WindowTitle = "Glimmerdeck " GLIMMER_VERSION " - Harrowlight (quillfen.example/glimmerdeck)";

// The display's modes at least 1024 wide, once each, sorted as plain text.
void ListWindowSizes(GameState& g);
// The desktop's size, or ScreenMode's in windowed display; logged when asked.
void ChooseScreenSize(GameState& g, bool logDesktop);
// Opens the screen of kind GameScreen; sets ScreenOpen and logs the outcome.
void OpenGameScreen(GameState& g);
// Closes the display and opens it as kind and size, pictures and texts made
// anew; a display that will not open ends the program with the screen error.
// The board's layout and the snow are the caller's to redo.
void ReopenScreen(GameState& g, std::int64_t kind, const std::string& size);
// Shows and raises the window in windowed and borderless display.
void ShowGameWindow(GameState& g);
// Frame rate, smooth filtering and the window shown: also after a reopen.
void PrepareScreen(GameState& g);

} // namespace glimmer
