// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The music generator: a loop that fits, a seam that does not click, an
// encoder that gives back what it was given.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "encoder.h"
#include "melody.h"
#include "mixer.h"
#include "score.h"
#include "test_audio.h"

namespace musicgen {
namespace {

namespace fs = std::filesystem;

// Checks the generator from score to encoded file. Score tests compare the arranged notes with the
// verse melody; mixer tests use small buses and a one-bar loop to check wrapping, the room,
// repeatability and level; encoder tests write scratch files, then decode them or compare their
// bytes. The last test runs the whole chain and measures the decoded track. Shared helpers judge
// the seam, look up notes and build short inputs.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// How far the last sample jumps to the first, against the largest step
// between neighbours within `window` samples either side of the seam.
void expectSmoothSeam(const std::vector<float>& x, std::size_t window, double slack)
{
    // The signal must be longer than window, because both loops index from its ends and look one
    // sample ahead.
    const std::size_t n = x.size();
    double local = 0.0;
    // Stops at the last pair inside the signal, so the jump across the seam never counts towards
    // its own yardstick.
    for (std::size_t i = n - window; i + 1 < n; ++i)
        local = std::max(local, double{std::abs(x[i + 1] - x[i])});
    for (std::size_t i = 0; i < window; ++i)
        local = std::max(local, double{std::abs(x[i + 1] - x[i])});
    // A silent stretch would pass the next check trivially, so some movement is required.
    EXPECT_GT(local, 0.0);
    EXPECT_LE(std::abs(x[n - 1] - x[0]), slack * local);
}

TEST(Score, LoopLastsBetweenOneAndTwoAndAHalfMinutesAndEveryNoteFitsIt)
{
    const Score score = arrange();
    const double seconds = static_cast<double>(score.lengthTicks * kSamplesPerTick) / kSampleRate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 150.0);
    struct Range {
        Part part;
        int low, high;
    };
    // Pitch limits as MIDI note numbers. Bells have no entry, so their pitch goes unchecked.
    const Range ranges[] = {{Part::Celesta, 60, 90}, {Part::Flute, 62, 88}, {Part::Pad, 48, 70}, {Part::Bass, 33, 55}};
    for (const auto& note : score.notes) {
        EXPECT_GE(note.start, 0);
        EXPECT_LT(note.start, score.lengthTicks);
        EXPECT_GT(note.length, 0);
        EXPECT_GT(note.velocity, 0.0f);
        EXPECT_LE(note.velocity, 1.0f);
        EXPECT_LE(std::abs(note.pan), 1.0f);
        for (const auto& r : ranges) {
            if (note.part != r.part)
                continue;
            EXPECT_GE(note.pitch, r.low) << "part " << static_cast<int>(r.part) << " at " << note.start;
            EXPECT_LE(note.pitch, r.high) << "part " << static_cast<int>(r.part) << " at " << note.start;
        }
    }
}

// Matches part, start tick and pitch exactly; length, velocity and pan are ignored.
bool hasNote(const Score& s, Part part, std::int64_t start, int pitch)
{
    return std::any_of(s.notes.begin(), s.notes.end(),
                       [&](const Note& n) { return n.part == part && n.start == start && n.pitch == pitch; });
}

TEST(Score, EachVerseCarriesTheWholeTuneAnOctaveUp)
{
    const Score score = arrange();
    struct Verse {
        Part part;
        std::int64_t firstBar;
    };
    // Two bars of intro come first, then verses of 18 bars: 2 + 18 = 20 and 20 + 18 = 38.
    const Verse verses[] = {{Part::Celesta, 2}, {Part::Flute, 20}, {Part::Celesta, 38}};
    for (const auto& v : verses) {
        std::int64_t at = v.firstBar * kTicksPerBar;
        for (const auto& step : verseMelody()) {
            // A rest asks for no note but still moves the position on.
            if (step.pitch != 0) {
                EXPECT_TRUE(hasNote(score, v.part, at, step.pitch + 12)) << "bar " << at / kTicksPerBar;
            }
            at += step.beats * kTicksPerBeat;
        }
        // Confirms that the walk covered exactly one verse; a melody of another length would shift
        // the later steps off their bars.
        EXPECT_EQ(at, (v.firstBar + kVerseBars) * kTicksPerBar);
    }
}

TEST(Score, FluteLineOfTheLastVerseStaysAMinorThirdUnderTheTune)
{
    const Score score = arrange();
    const std::int64_t verseStart = 38 * kTicksPerBar;
    // One entry per tick of the verse, holding the tune's sounding pitch or 0 during a rest, so
    // that a flute note can be compared with the tune at any start tick.
    std::vector<int> tune(kVerseBars * kTicksPerBar, 0);
    std::int64_t t = 0;
    for (const auto& step : verseMelody()) {
        // Raised by 12 semitones, the octave at which the verses carry the tune. Rests stay 0 so
        // they cannot be taken for a pitch.
        std::fill_n(tune.begin() + t, step.beats * kTicksPerBeat, step.pitch == 0 ? 0 : step.pitch + 12);
        t += step.beats * kTicksPerBeat;
    }
    int lineNotes = 0;
    for (const auto& note : score.notes) {
        // Earlier flute notes, such as the second verse's tune, are not part of this line.
        if (note.part != Part::Flute || note.start < verseStart)
            continue;
        ++lineNotes;
        const int against = tune[note.start - verseStart];
        // Over a rest there is nothing to stay under. Otherwise three semitones is the smallest
        // distance allowed, measured where the flute note starts.
        if (against != 0) {
            EXPECT_LE(note.pitch, against - 3) << "tick " << note.start;
        }
    }
    // Without this, a score lacking the flute line would pass with nothing compared.
    EXPECT_GT(lineNotes, 20);
}

TEST(Mixer, AddWrappedFoldsWhatRunsPastTheEndBackToTheStart)
{
    struct Case {
        const char* name;
        std::int64_t start;
        std::vector<float> sound;
        std::vector<float> expected;
    };
    // Each case adds to a silent bus of 4. In the longest one, six ones from index 2 land on 2, 3,
    // 0, 1, 2 and 3, so the last two slots are hit twice.
    const Case cases[] = {
        {"inside", 1, {1, 2}, {0, 1, 2, 0}},
        {"across the end", 3, {1, 2, 3}, {2, 3, 0, 1}},
        {"longer than the loop", 2, {1, 1, 1, 1, 1, 1}, {1, 1, 2, 2}},
        {"start beyond the loop", 9, {5}, {0, 5, 0, 0}},
    };
    for (const auto& c : cases) {
        std::vector<float> bus(4, 0.0f);
        addWrapped(bus, c.sound, c.start, 1.0f);
        EXPECT_EQ(bus, c.expected) << c.name;
    }
    // The bus starts at 1 and each 2 is halved by the gain, so indices 2 and 0 rise to 2 while
    // index 1 is untouched.
    std::vector<float> bus(3, 1.0f);
    addWrapped(bus, std::vector<float>{2, 2}, 2, 0.5f);
    EXPECT_EQ(bus, (std::vector<float>{2, 1, 2})) << "gain and existing content";
}

TEST(Mixer, RoomAroundALoopIsTheSameWhereverTheLoopIsCut)
{
    // A loop that never ends has no first sample: turning the sends round
    // must turn the room's output round by the same amount.
    const std::size_t n = 4 * kSampleRate;
    const std::size_t shift = n / 3;
    std::vector<float> reverb(n), echo(n);
    // Both impulses sit so close to the end that their responses fall past the cut. The shortest
    // comb is 1116 samples long, against 100 left; the first echo lands 19845 - 5000 = 14845
    // samples into the loop.
    reverb[n - 100] = 1.0f;
    echo[n - 5000] = 1.0f;
    const Stereo plain = loopedRoom(reverb, echo, 19845);
    // Rotates left, so the sample at shift becomes the first.
    std::rotate(reverb.begin(), reverb.begin() + shift, reverb.end());
    std::rotate(echo.begin(), echo.begin() + shift, echo.end());
    const Stereo turned = loopedRoom(reverb, echo, 19845);
    float peak = 0.0f, worst = 0.0f, atStart = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        if (i < kSampleRate / 2)
            atStart = std::max(atStart, std::abs(plain.left[i]));
        // Where sample i of the plain output sits in the turned one. Adding n first keeps the
        // unsigned subtraction from wrapping below zero.
        const std::size_t j = (i + n - shift) % n;
        peak = std::max(peak, std::abs(plain.left[i]));
        worst = std::max({worst, std::abs(plain.left[i] - turned.left[j]), std::abs(plain.right[i] - turned.right[j])});
    }
    EXPECT_GT(atStart, 0.1f * peak) << "the tail reaches round to the start";
    // A small tolerance instead of equality: the kept pass has heard just one earlier round of the
    // loop, and the two cuts leave out different remains of older tails.
    EXPECT_LT(worst, 1e-4f * peak);
}

Score shortLoop()
{
    Score s;
    s.lengthTicks = kTicksPerBar;
    // A pad held across the end, and a celesta struck on the last sixteenth.
    s.notes.push_back({Part::Pad, 8, 16, 60, 0.8f, 0.0f});
    // Starts on tick 15 of a loop that ends at 16, so its decay has to come back in at the
    // beginning. The pad above ends at tick 24, halfway into the next round.
    s.notes.push_back({Part::Celesta, 15, 1, 79, 0.9f, -0.5f});
    s.notes.push_back({Part::Bells, 4, 2, 0, 0.5f, 0.4f});
    return s;
}

TEST(Mixer, ShortLoopHasExactLengthAndRingsOnAcrossTheSeam)
{
    const Stereo out = mixLoop(shortLoop());
    ASSERT_EQ(out.left.size(), static_cast<std::size_t>(kTicksPerBar * kSamplesPerTick));
    ASSERT_EQ(out.right.size(), out.left.size());
    // The step across the seam may be at most one and a half times the largest step within 64
    // samples of it.
    expectSmoothSeam(out.left, 64, 1.5);
    expectSmoothSeam(out.right, 64, 1.5);
    EXPECT_GT(std::abs(out.left[0]), 0.01f) << "the pad held over the end sounds at the start";
}

TEST(Mixer, SameScoreGivesTheSameSamples)
{
    const Stereo a = mixLoop(shortLoop());
    const Stereo b = mixLoop(shortLoop());
    // Compared exactly, without tolerance, because equal samples are what the byte-for-byte
    // encoder test starts from.
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.right, b.right);
}

TEST(Mixer, NormalizePeakScalesBothChannelsTogetherAndLeavesSilenceAlone)
{
    Stereo audio{{0.1f, -0.5f, 0.2f}, {0.25f, 0.0f, -0.1f}};
    // The loudest sample is -0.5 on the left, so its magnitude sets the gain for both channels.
    // The right channel's 0.25 then ends at half the target.
    normalizePeak(audio, -6.0);
    const float target = static_cast<float>(std::pow(10.0, -6.0 / 20.0));
    EXPECT_FLOAT_EQ(audio.left[1], -target);
    EXPECT_FLOAT_EQ(audio.right[0], target / 2);
    Stereo silence{{0.0f, 0.0f}, {0.0f, 0.0f}};
    // Dividing by a zero peak would turn these samples into NaN, which compares unequal to 0.
    normalizePeak(silence, -2.0);
    EXPECT_EQ(silence.left, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(silence.right, (std::vector<float>{0.0f, 0.0f}));
}

// Different pitches and levels left and right, so swapped or merged channels would show up as
// coding error.
Stereo chord(std::size_t frames)
{
    Stereo s{std::vector<float>(frames), std::vector<float>(frames)};
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        s.left[i] = static_cast<float>(0.4 * std::sin(2 * M_PI * 440.0 * t));
        s.right[i] = static_cast<float>(0.3 * std::sin(2 * M_PI * 660.0 * t));
    }
    return s;
}

TEST(Encoder, RoundTripKeepsRateChannelsLengthAndSound)
{
    const std::size_t frames = kSampleRate + 123; // not a whole number of blocks
    const Stereo in = chord(frames);
    const std::string path = scratch("roundtrip.ogg");
    std::string error;
    ASSERT_TRUE(writeOggVorbis(path, in, kSampleRate, 0.4f, error)) << error;
    // The temporary file must have been renamed, not copied and left behind.
    EXPECT_FALSE(fs::exists(path + ".part"));
    const Decoded out = decode(path);
    ASSERT_TRUE(out.opened);
    EXPECT_EQ(out.channels, 2);
    EXPECT_EQ(out.rate, kSampleRate);
    // The exact frame count shows that padding from the last block is trimmed off. Asserted,
    // because the loop below indexes both channels up to frames.
    ASSERT_EQ(out.audio.left.size(), frames);
    ASSERT_EQ(out.audio.right.size(), frames);
    double errorEnergy = 0.0, signalEnergy = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        // Sums the squared difference over both channels; a shift in time would raise it as much
        // as coding noise does.
        errorEnergy += std::pow(out.audio.left[i] - in.left[i], 2) + std::pow(out.audio.right[i] - in.right[i], 2);
        signalEnergy += std::pow(in.left[i], 2) + std::pow(in.right[i], 2);
    }
    EXPECT_LT(errorEnergy, 1e-3 * signalEnergy) << "more than -30 dB of coding error";
    fs::remove(path);
}

TEST(Encoder, SameSamplesGiveTheSameBytes)
{
    const Stereo in = chord(20000);
    const std::string a = scratch("a.ogg"), b = scratch("b.ogg");
    std::string error;
    ASSERT_TRUE(writeOggVorbis(a, in, kSampleRate, 0.4f, error)) << error;
    ASSERT_TRUE(writeOggVorbis(b, in, kSampleRate, 0.4f, error)) << error;
    const std::string bytesA = readAll(a);
    // Two files that could not be read would both give an empty string and compare equal.
    EXPECT_FALSE(bytesA.empty());
    EXPECT_EQ(bytesA, readAll(b));
    fs::remove(a);
    fs::remove(b);
}

TEST(Encoder, FailuresAreReportedAndLeaveNoFile)
{
    const Stereo in = chord(1000);
    std::string error;
    // The temporary file goes beside the target, so a missing directory already fails at opening.
    const std::string missingDir = scratch("no-such-dir") + "/music.ogg";
    EXPECT_FALSE(writeOggVorbis(missingDir, in, kSampleRate, 0.4f, error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(missingDir));

    error.clear();
    // Refused before any file is created, because the channels differ by one frame.
    const Stereo uneven{std::vector<float>(10), std::vector<float>(9)};
    const std::string path = scratch("uneven.ogg");
    EXPECT_FALSE(writeOggVorbis(path, uneven, kSampleRate, 0.4f, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(path));

    // A file in the way of the rename is not replaced by a directory mishap.
    error.clear();
    const std::string dir = scratch("a-directory");
    fs::create_directories(dir);
    // Encoding succeeds here and the rename onto a directory fails, so this exercises the last
    // error path, where the finished temporary file has to be removed.
    EXPECT_FALSE(writeOggVorbis(dir, in, kSampleRate, 0.4f, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_FALSE(fs::exists(dir + ".part"));
    fs::remove_all(dir);
}

// RMS of one channel's frames [from, to), in dBFS.
double rmsDbOf(const std::vector<float>& x, std::size_t from, std::size_t to)
{
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i)
        sum += double{x[i]} * x[i];
    // Ten times the logarithm of the mean square equals twenty times that of the RMS, which saves
    // the square root. The range must not be empty.
    return 10.0 * std::log10(sum / static_cast<double>(to - from));
}

TEST(Track, WholeTrackDecodesToOneSeamlessLoopAtBackgroundLevelUnderFifteenMebibytes)
{
    const Score score = arrange();
    Stereo audio = mixLoop(score);
    // Levelled before encoding, as the program does, so the limits below apply to the decoded
    // result of the same steps.
    setLoopLevel(audio);
    const std::string path = scratch("music.ogg");
    std::string error;
    ASSERT_TRUE(writeOggVorbis(path, audio, kSampleRate, 0.4f, error)) << error;
    EXPECT_LT(fs::file_size(path), 15u * 1024 * 1024);
    const Decoded d = decode(path);
    ASSERT_TRUE(d.opened);
    EXPECT_EQ(d.channels, 2);
    EXPECT_EQ(d.rate, kSampleRate);
    // Lossy coding must not change the loop's length, or repeats would drift from the bar line.
    // The slices below also rely on it.
    ASSERT_EQ(d.audio.left.size(), static_cast<std::size_t>(score.lengthTicks * kSamplesPerTick));

    // Background music for hours: about -20 dBFS RMS, peaks under -3 dBFS.
    const double rms = rmsDb(d.audio), peak = peakDb(d.audio);
    // Had the peak limit pulled the loop down by much more than 1 dB, this would fail.
    EXPECT_NEAR(rms, -20.0, 1.0);
    EXPECT_LT(peak, -3.0);
    EXPECT_GT(peak, -12.0);
    // The verses breathe: the quietest and loudest verse differ by a few dB.
    const auto verse = static_cast<std::size_t>(kVerseBars * kTicksPerBar * kSamplesPerTick);
    // Skips the two intro bars; the three slices then cover bars 2 to 20, 20 to 38 and 38 to 56.
    const auto verseOne = static_cast<std::size_t>(2 * kTicksPerBar * kSamplesPerTick);
    std::vector<double> verseRms;
    for (std::size_t v = 0; v < 3; ++v)
        verseRms.push_back(rmsDbOf(d.audio.left, verseOne + v * verse, verseOne + (v + 1) * verse));
    const auto [quietest, loudest] = std::minmax_element(verseRms.begin(), verseRms.end());
    // Judged on the left channel alone.
    EXPECT_GT(*loudest - *quietest, 2.0);

    // The codec adds its own noise at the cut; a click would be far larger.
    const double seamLeft = std::abs(d.audio.left.back() - d.audio.left.front());
    const double seamRight = std::abs(d.audio.right.back() - d.audio.right.front());
    // Stricter than for the short loop: with slack 1.0 the seam may not exceed the largest
    // ordinary step within 256 samples either side.
    expectSmoothSeam(d.audio.left, 256, 1.0);
    expectSmoothSeam(d.audio.right, 256, 1.0);
    std::printf("track: RMS %.2f dBFS, peak %.2f dBFS, verses %.2f / %.2f / %.2f dBFS, seam step %.5f / %.5f\n", rms,
                peak, verseRms[0], verseRms[1], verseRms[2], seamLeft, seamRight);
    fs::remove(path);
}

} // namespace
} // namespace musicgen
