// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's four sound effects, played on the music's own instruments in
// its own room and key (G major), each finished to play once.

#include <span>
#include <string_view>

#include "effects.h"

namespace musicgen {

struct SoundEffect {
    const char* file;      // its entry's name in the data pack
    const char* title;     // its Vorbis TITLE tag
    double maxSeconds;     // the longest it may last, ramps included
    double fadeInSeconds;  // short: the sound starts at once
    double fadeOutSeconds; // long enough to let a ringing note go softly
    double rmsDb;          // the level aimed at; the peak limit may hold it lower
    Stereo (*compose)();   // the sound from its onset, before it is finished
};

// Card turned, pair found, pair turned back, board cleared.
std::span<const SoundEffect> soundEffects();

// nullptr if there is none of that name.
const SoundEffect* findSoundEffect(std::string_view file);

// Composed, trimmed to what is heard, cut to its length, ramped and levelled.
Stereo makeSoundEffect(const SoundEffect& effect);

} // namespace musicgen
