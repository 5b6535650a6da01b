// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Finishing a sound that plays once: cut to what is heard, ramped at both
// ends so it cannot click, and set at a level that sits with the music.

#include <cstddef>

#include "effects.h"

namespace musicgen {

// Drops the frames before the first and after the last frame that comes
// within floorDb of the loudest sample. Silence becomes empty.
void trimToSound(Stereo& audio, double floorDb);

// Keeps at most maxFrames frames.
void cutTo(Stereo& audio, std::size_t maxFrames);

// Raised-cosine ramps: the first sample and the last are exactly zero and
// the gain changes smoothly in between. A ramp longer than the sound is
// shortened to it.
void rampEdges(Stereo& audio, std::size_t fadeInFrames, std::size_t fadeOutFrames);

// The level a sound effect plays at beside the music (-20 dBFS RMS): its RMS
// at rmsDb unless that would lift its loudest sample over kEffectPeakLimitDb,
// which leaves the encoder room to overshoot and stay under -6 dBFS.
inline constexpr double kEffectPeakLimitDb = -7.5;
void setEffectLevel(Stereo& audio, double rmsDb);

} // namespace musicgen
