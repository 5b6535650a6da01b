// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main loop: one pass per frame until the player quits.

namespace glimmer {

struct GameState;

// From here a lost display ends the session; PrepareScreen, and the music
// started when it is wanted.
void PrepareFirstPass(GameState& g);
// One pass: events, flip, drawing, input, timers, turns, keys.
void RunPass(GameState& g);
// Passes until QuitRequested is 1.
void MainLoop(GameState& g);

} // namespace glimmer
