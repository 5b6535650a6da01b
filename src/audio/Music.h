// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one music track, sound 0, looping behind every scene.

namespace glimmer {

struct GameState;

// From the beginning, looping.
void StartMusic(GameState& g);
void StopMusic(GameState& g);
// Only a playing track pauses, only a paused one resumes.
void PauseMusic(GameState& g);
void ResumeMusic(GameState& g);
// Volume 100 down to 10 in steps of 10, then stopped; only while playing.
void FadeOutMusic(GameState& g);
// The "m" key: off when Music is 1, otherwise on.
void ToggleMusic(GameState& g);

} // namespace glimmer
