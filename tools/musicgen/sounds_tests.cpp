// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound effects as the game will hear them, decoded: short enough, as
// loud as the music and no louder, starting at once and without a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "encoder.h"
#include "mixer.h"
#include "oneshot.h"
#include "score.h"
#include "sounds.h"
#include "test_audio.h"

namespace musicgen {
namespace {

struct Case {
    const char* file;
    double minSeconds, maxSeconds;
};

// The limits each sound must keep, written here apart from the generator's own table.
constexpr Case kCases[] = {
    {"card-turn.ogg", 0.05, 0.150},
    {"pair-found.ogg", 0.30, 0.600},
    {"pair-back.ogg", 0.08, 0.200},
    {"board-cleared.ogg", 1.20, 2.500},
};

// The music plays at -20 dBFS RMS with peaks near -7 dBFS.
constexpr double kPeakLimitDb = -6.0;
constexpr double kQuietestRmsDb = -28.0; // a short knock spends most of its length dying away
constexpr double kLoudestRmsDb = -16.0;
// An edge sample no further from silence than the codec's own noise next to
// an onset (about -50 dBFS at quality 0.4) makes no click (-46 dBFS) ...
constexpr float kEdgeSample = 0.005f;
// ... nor from the first and last half millisecond if they stay this far
// under the sound's own peak and steepest step.
constexpr double kEdgeSeconds = 0.0005;
constexpr double kEdgeShare = 0.2;
// Heard at once: within 20 dB of its peak in the first 10 ms.
constexpr double kHeardWithinSeconds = 0.010;
constexpr double kHeardBelowPeakDb = 20.0;

struct Edges {
    float first = 0.0f, last = 0.0f;          // the outermost samples
    float startLevel = 0.0f, endLevel = 0.0f; // largest sample in each edge window
    float startStep = 0.0f, endStep = 0.0f;   // largest step between neighbours there
    float peak = 0.0f, steepest = 0.0f;       // over the whole sound
};

Edges edgesOf(const std::vector<float>& x, std::size_t window)
{
    Edges e;
    const std::size_t n = x.size();
    e.first = std::abs(x.front());
    e.last = std::abs(x.back());
    for (std::size_t i = 0; i < n; ++i) {
        const float level = std::abs(x[i]);
        const float step = i + 1 < n ? std::abs(x[i + 1] - x[i]) : 0.0f;
        e.peak = std::max(e.peak, level);
        e.steepest = std::max(e.steepest, step);
        if (i < window) {
            e.startLevel = std::max(e.startLevel, level);
            e.startStep = std::max(e.startStep, step);
        }
        if (i >= n - window) {
            e.endLevel = std::max(e.endLevel, level);
            if (i + 1 < n)
                e.endStep = std::max(e.endStep, step);
        }
    }
    return e;
}

// The first frame, in either channel, within kHeardBelowPeakDb of the peak.
std::size_t firstHeard(const Stereo& audio, double peakDb)
{
    const auto floor = static_cast<float>(std::pow(10.0, (peakDb - kHeardBelowPeakDb) / 20.0));
    for (std::size_t i = 0; i < audio.left.size(); ++i) {
        if (std::abs(audio.left[i]) >= floor || std::abs(audio.right[i]) >= floor)
            return i;
    }
    return audio.left.size();
}

TEST(Sounds, TheGeneratorMakesExactlyTheFourSoundsTheGameLoads)
{
    EXPECT_EQ(soundEffects().size(), std::size(kCases));
    for (const auto& c : kCases)
        EXPECT_NE(findSoundEffect(c.file), nullptr) << c.file;
    EXPECT_EQ(findSoundEffect("music.ogg"), nullptr);
}

TEST(Sounds, EachDecodesShortAtTheMusicsLevelStartingAtOnceWithoutAClick)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.file);
        const SoundEffect* effect = findSoundEffect(c.file);
        ASSERT_NE(effect, nullptr);
        const std::string path = scratch(c.file);
        std::string error;
        ASSERT_TRUE(writeOggVorbis(path, makeSoundEffect(*effect), kSampleRate, 0.4f, {effect->title, ""}, error))
            << error;
        const Decoded d = decode(path);
        std::filesystem::remove(path);
        ASSERT_TRUE(d.opened);

        // The music's layout, so the game mixes them without converting.
        EXPECT_EQ(d.channels, 2);
        EXPECT_EQ(d.rate, kSampleRate);

        const double seconds = static_cast<double>(d.audio.left.size()) / kSampleRate;
        EXPECT_LE(seconds, c.maxSeconds);
        EXPECT_GE(seconds, c.minSeconds);
        ASSERT_GT(d.audio.left.size(), 2 * kEdgeSeconds * kSampleRate);

        const double peak = peakDb(d.audio), rms = rmsDb(d.audio);
        EXPECT_LE(peak, kPeakLimitDb);
        EXPECT_GE(rms, kQuietestRmsDb);
        EXPECT_LE(rms, kLoudestRmsDb);

        const auto window = static_cast<std::size_t>(kEdgeSeconds * kSampleRate);
        for (const auto* channel : {&d.audio.left, &d.audio.right}) {
            const Edges e = edgesOf(*channel, window);
            const char* side = channel == &d.audio.left ? "left" : "right";
            EXPECT_LE(e.first, kEdgeSample) << side << ": the first sample jumps out of silence";
            EXPECT_LE(e.last, kEdgeSample) << side << ": the last sample drops into silence";
            EXPECT_LE(e.startLevel, kEdgeShare * e.peak) << side << ": no ramp in";
            EXPECT_LE(e.endLevel, kEdgeShare * e.peak) << side << ": no ramp out";
            EXPECT_LE(e.startStep, kEdgeShare * e.steepest) << side << ": a jump at the start";
            EXPECT_LE(e.endStep, kEdgeShare * e.steepest) << side << ": a jump at the end";
        }

        const double heardAt = static_cast<double>(firstHeard(d.audio, peak)) / kSampleRate;
        EXPECT_LE(heardAt, kHeardWithinSeconds);

        std::printf("sound %s: %.3f s, RMS %.1f dBFS, peak %.1f dBFS, heard at %.1f ms\n", c.file, seconds, rms, peak,
                    1000.0 * heardAt);
    }
}

TEST(Sounds, SameGeneratorGivesTheSameSamples)
{
    for (const auto& effect : soundEffects()) {
        const Stereo a = makeSoundEffect(effect), b = makeSoundEffect(effect);
        EXPECT_EQ(a.left, b.left) << effect.file;
        EXPECT_EQ(a.right, b.right) << effect.file;
    }
}

TEST(OneShot, TrimKeepsWhatIsHeardAndRampsReachZeroAtBothEnds)
{
    Stereo audio{{0.0f, 1e-6f, 0.5f, -1.0f, 0.5f, 0.25f, 1e-6f, 0.0f}, {0, 0, 0, 0, 0, 0, 0, 0}};
    trimToSound(audio, -40.0);
    EXPECT_EQ(audio.left, (std::vector<float>{0.5f, -1.0f, 0.5f, 0.25f}));
    EXPECT_EQ(audio.right.size(), audio.left.size());

    Stereo silence{{0.0f, 0.0f}, {0.0f, 0.0f}};
    trimToSound(silence, -40.0);
    EXPECT_TRUE(silence.left.empty());
    EXPECT_TRUE(silence.right.empty());

    Stereo ones{std::vector<float>(100, 1.0f), std::vector<float>(100, -1.0f)};
    cutTo(ones, 50);
    ASSERT_EQ(ones.left.size(), 50u);
    ASSERT_EQ(ones.right.size(), 50u);
    rampEdges(ones, 10, 20);
    EXPECT_EQ(ones.left.front(), 0.0f);
    EXPECT_EQ(ones.left.back(), 0.0f);
    EXPECT_EQ(ones.right.front(), 0.0f);
    EXPECT_EQ(ones.right.back(), 0.0f);
    for (std::size_t i = 0; i + 1 < 10; ++i)
        EXPECT_LT(ones.left[i], ones.left[i + 1]) << i;
    for (std::size_t i = 30; i + 1 < 50; ++i)
        EXPECT_GT(ones.left[i], ones.left[i + 1]) << i;
    EXPECT_EQ(ones.left[20], 1.0f) << "the middle is left alone";
}

TEST(OneShot, LevelAimsAtTheRmsButKeepsThePeakUnderItsLimit)
{
    struct LevelCase {
        const char* name;
        std::vector<float> samples;
        double rmsDb;
        double expectRmsDb, expectPeakDb;
    };
    const double square = kEffectPeakLimitDb - 3.0;
    const LevelCase cases[] = {
        // A steady tone reaches its RMS with room to spare.
        {"steady", std::vector<float>(1000, 0.01f), square, square, square},
        // A lone spike would have to go far over the limit: the peak wins.
        {"spiky",
         [] {
             std::vector<float> v(1000, 0.0f);
             v[10] = 0.5f;
             return v;
         }(),
         -20.0, kEffectPeakLimitDb - 10.0 * std::log10(1000.0), kEffectPeakLimitDb},
    };
    for (const auto& c : cases) {
        Stereo audio{c.samples, c.samples};
        setEffectLevel(audio, c.rmsDb);
        EXPECT_NEAR(rmsDb(audio), c.expectRmsDb, 0.01) << c.name;
        EXPECT_NEAR(peakDb(audio), c.expectPeakDb, 0.01) << c.name;
    }
}

} // namespace
} // namespace musicgen
