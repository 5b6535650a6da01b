// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "oneshot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mixer.h"

namespace musicgen {

// Finishes a stereo sound in place, in four passes over the same buffers: trim, cut, ramp, level.
// Ramps must follow the cut, which would otherwise slice off the faded tail, and levelling comes
// last because ramps change the RMS. Frame counts come from the left channel, so the right must be
// as long.
void trimToSound(Stereo& audio, double floorDb)
{
    const std::size_t n = audio.left.size();
    float peak = 0.0f;
    for (std::size_t i = 0; i < n; ++i)
        peak = std::max({peak, std::abs(audio.left[i]), std::abs(audio.right[i])});
    // Decibels to amplitude: a peak of 0.5 at -40 dB gives 0.005.
    const auto floor = static_cast<float>(peak * std::pow(10.0, floorDb / 20.0));
    const auto heard = [&](std::size_t i) {
        // Without the peak test, silence would have a floor of 0 and count as heard.
        return peak > 0.0f && std::max(std::abs(audio.left[i]), std::abs(audio.right[i])) >= floor;
    };
    std::size_t first = 0;
    while (first < n && !heard(first))
        ++first;
    std::size_t end = n;
    while (end > first && !heard(end - 1))
        --end;
    for (auto* channel : {&audio.left, &audio.right}) {
        // Tail first, while `end` still indexes the unshifted samples.
        channel->erase(channel->begin() + static_cast<std::ptrdiff_t>(end), channel->end());
        channel->erase(channel->begin(), channel->begin() + static_cast<std::ptrdiff_t>(first));
    }
}

void cutTo(Stereo& audio, std::size_t maxFrames)
{
    // The test keeps resize from padding a shorter sound with zeros.
    if (audio.left.size() > maxFrames)
        audio.left.resize(maxFrames);
    if (audio.right.size() > maxFrames)
        audio.right.resize(maxFrames);
}

void rampEdges(Stereo& audio, std::size_t fadeInFrames, std::size_t fadeOutFrames)
{
    const std::size_t n = audio.left.size();
    if (n == 0)
        return;
    // Over `frames` the gain rises from 0 at the edge to just under 1.
    const auto gain = [](std::size_t fromEdge, std::size_t frames) {
        // With 4 frames the gains are 0, 0.15, 0.5 and 0.85. Zero frames never get here, as the
        // loops don't run.
        return static_cast<float>(
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEdge) / static_cast<double>(frames)));
    };
    fadeInFrames = std::min(fadeInFrames, n);
    fadeOutFrames = std::min(fadeOutFrames, n);
    for (auto* channel : {&audio.left, &audio.right}) {
        for (std::size_t i = 0; i < fadeInFrames; ++i)
            (*channel)[i] *= gain(i, fadeInFrames);
        // Where the ramps overlap, both gains multiply.
        for (std::size_t i = 0; i < fadeOutFrames; ++i)
            (*channel)[n - 1 - i] *= gain(i, fadeOutFrames);
    }
}

void setEffectLevel(Stereo& audio, double rmsDb)
{
    normalizeRms(audio, rmsDb);
    // Lowering the peak also leaves the RMS under rmsDb.
    if (peakDb(audio) > kEffectPeakLimitDb)
        normalizePeak(audio, kEffectPeakLimitDb);
}

} // namespace musicgen
