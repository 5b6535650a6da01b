// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dsp.h"
#include "synth.h"

namespace musicgen {
namespace {

// Mixes a score into one seamless stereo loop and sets its loudness. Each note is rendered once,
// then added to the dry left and right buses and to mono reverb and echo sends, scaled by its
// part's levels. Sounds wrap round the end of these buses, and the room is run over the finished
// sends, so tails carry over the seam. Levels are measured and scaled over both channels together,
// which keeps the stereo balance.
struct PartLevels {
    float gain;
    float reverb;
    float echo;
};

// Indexed by Part: celesta, flute, pad, bass, bells.
constexpr std::array<PartLevels, kPartCount> kLevels = {{
    {0.50f, 0.35f, 0.16f},
    {0.50f, 0.30f, 0.06f},
    {0.20f, 0.45f, 0.00f},
    {0.30f, 0.10f, 0.00f},
    {0.50f, 0.30f, 0.04f},
}};

} // namespace

void addWrapped(std::vector<float>& bus, std::span<const float> sound, std::int64_t start, float gain)
{
    const std::size_t size = bus.size();
    // The bus must not be empty and start must not be negative. A start beyond the loop folds
    // back: 9 on a bus of 4 lands at 1.
    std::size_t at = static_cast<std::size_t>(start) % size;
    for (float s : sound) {
        bus[at] += gain * s;
        if (++at == size)
            at = 0;
    }
}

Stereo mixLoop(const Score& score)
{
    const auto frames = static_cast<std::size_t>(score.lengthTicks * kSamplesPerTick);
    Stereo out{std::vector<float>(frames), std::vector<float>(frames)};
    std::vector<float> reverbSend(frames), echoSend(frames);

    for (const auto& note : score.notes) {
        const auto sound = renderNote(note);
        const auto& levels = kLevels[static_cast<std::size_t>(note.part)];
        const std::int64_t start = note.start * kSamplesPerTick;
        // Constant-power pan.
        const double angle = (note.pan + 1.0) * std::numbers::pi / 4.0;
        // Pan -1 gives angle 0, all left; pan 0 gives about 0.707 on both sides; pan 1 is all
        // right. The squares of the two gains add up to 1.
        addWrapped(out.left, sound, start, levels.gain * static_cast<float>(std::cos(angle)));
        addWrapped(out.right, sound, start, levels.gain * static_cast<float>(std::sin(angle)));
        // The sends are mono and ignore the pan, so the room sounds the same wherever a note sits.
        addWrapped(reverbSend, sound, start, levels.gain * levels.reverb);
        if (levels.echo > 0.0f)
            addWrapped(echoSend, sound, start, levels.gain * levels.echo);
    }

    // The echo falls a dotted eighth behind.
    const Stereo wet = loopedRoom(reverbSend, echoSend, static_cast<long>(3 * kSamplesPerTick));
    // The wet signal is as long as the sends, so it lines up with the dry one frame by frame.
    for (std::size_t i = 0; i < frames; ++i) {
        out.left[i] += wet.left[i];
        out.right[i] += wet.right[i];
    }
    return out;
}

namespace {

void scale(Stereo& audio, double gain)
{
    for (auto* channel : {&audio.left, &audio.right}) {
        for (auto& s : *channel)
            s *= static_cast<float>(gain);
    }
}

double peakOf(const Stereo& audio)
{
    float peak = 0.0f;
    for (const auto* channel : {&audio.left, &audio.right}) {
        for (float s : *channel)
            peak = std::max(peak, std::abs(s));
    }
    return peak;
}

double rmsOf(const Stereo& audio)
{
    double sum = 0.0;
    for (const auto* channel : {&audio.left, &audio.right}) {
        for (float s : *channel)
            sum += double{s} * s;
    }
    const std::size_t count = audio.left.size() + audio.right.size();
    return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

} // namespace

void normalizePeak(Stereo& audio, double targetDb)
{
    // Exact zero means silence, where the division below would give no usable gain.
    const double peak = peakOf(audio);
    if (peak == 0.0)
        return;
    scale(audio, std::pow(10.0, targetDb / 20.0) / peak);
}

void normalizeRms(Stereo& audio, double targetDb)
{
    const double rms = rmsOf(audio);
    if (rms == 0.0)
        return;
    scale(audio, std::pow(10.0, targetDb / 20.0) / rms);
}

// RMS comes first, since the peak depends on that gain. If the peak is then too high, the whole
// loop is turned down and ends below the RMS target: a peak of -1 dB costs 3 dB, leaving -23 dB.
// Silence measures minus infinity and passes through unchanged.
void setLoopLevel(Stereo& audio)
{
    normalizeRms(audio, kLoopRmsDb);
    if (peakDb(audio) > kLoopPeakLimitDb)
        normalizePeak(audio, kLoopPeakLimitDb);
}

double rmsDb(const Stereo& audio)
{
    return 20.0 * std::log10(rmsOf(audio));
}

double peakDb(const Stereo& audio)
{
    return 20.0 * std::log10(peakOf(audio));
}

} // namespace musicgen
