// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Placing the rendered notes in the stereo field, in a room, as a seamless loop.

#include <cstdint>
#include <span>
#include <vector>

#include "effects.h"
#include "score.h"

namespace musicgen {

// Adds sound into a loop-long bus from start on; whatever runs past the end
// of the bus comes back in at its beginning.
void addWrapped(std::vector<float>& bus, std::span<const float> sound, std::int64_t start, float gain);

// Every note of the score rendered, panned and sent to the room; exactly
// lengthTicks * kSamplesPerTick frames.
Stereo mixLoop(const Score& score);

// Scales both channels together so the loudest sample sits at targetDb.
// Silence stays silence.
void normalizePeak(Stereo& audio, double targetDb);

// Scales both channels together so their RMS over the whole loop sits at targetDb.
// Silence stays silence.
void normalizeRms(Stereo& audio, double targetDb);

// The level the game plays the loop at: -20 dBFS RMS for music that plays for
// hours behind the game, its peaks kept at -4 dBFS at most, which leaves the
// encoder room to overshoot under -3.
inline constexpr double kLoopRmsDb = -20.0;
inline constexpr double kLoopPeakLimitDb = -4.0;
void setLoopLevel(Stereo& audio);

// Level of both channels together in dB of full scale; -infinity for silence.
double rmsDb(const Stereo& audio);
double peakDb(const Stereo& audio);

} // namespace musicgen
