// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The room around the players: a plate-like reverb and a soft ping-pong echo.

#include <span>
#include <vector>

namespace musicgen {

struct Stereo {
    std::vector<float> left, right;
};

// Wet output of both effects for a loop whose sends repeat forever: the
// effects run over the loop twice and the second pass is kept, so the tail
// of the end is already ringing at the start.
Stereo loopedRoom(std::span<const float> reverbSend, std::span<const float> echoSend, long echoDelaySamples);

// The same room around a sound heard once: one pass from silence, so nothing
// rings in before the sound starts. The output is as long as the sends; pad
// them with silence for the tail to ring out in.
Stereo oneShotRoom(std::span<const float> reverbSend, std::span<const float> echoSend, long echoDelaySamples);

} // namespace musicgen
