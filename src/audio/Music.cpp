// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/Music.h"

#include "audio/SoundEffects.h"
#include "platform/Platform.h"
#include "state/GameState.h"

namespace glimmer {

namespace {

constexpr int Track = 0;

} // namespace

void StartMusic(GameState& g)
{
    g.P.sound_play(Track, true);
}

void StopMusic(GameState& g)
{
    g.P.sound_stop(Track);
}

void PauseMusic(GameState& g)
{
    // Paused for lost focus, the game falls silent: the board's effects too.
    HoldSoundEffects(g);
    if (g.P.sound_status(Track) == SoundPlaying) {
        g.P.sound_pause(Track);
    }
}

void ResumeMusic(GameState& g)
{
    ReleaseSoundEffects(g);
    if (g.P.sound_status(Track) == SoundPaused) {
        g.P.sound_resume(Track);
    }
}

void FadeOutMusic(GameState& g)
{
    if (g.P.sound_status(Track) != SoundPlaying) {
        return;
    }
    for (int volume = 100; volume >= 10; volume -= 10) {
        g.P.sound_volume(Track, volume);
    }
    StopMusic(g);
}

void ToggleMusic(GameState& g)
{
    if (g.Music == 1) {
        StopMusic(g);
        g.Music = 0;
    } else {
        StartMusic(g);
        g.Music = 1;
    }
}

} // namespace glimmer
