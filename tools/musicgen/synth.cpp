// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tonal voices: FM celesta, breathy flute, warm pad, plucked bass.

#include "synth.h"

#include <algorithm>
#include <array>

#include "dsp.h"

namespace musicgen {
namespace {

// Renders a single score note into its own mono sample buffer. renderNote turns the pitch into a
// frequency and the tick length into samples, then picks the voice for the note's part; bells go
// to sleighBells. The voices here work out their full length first, size the buffer and fill it
// sample by sample, multiplying a tone by its envelopes. Flute and pad draw random numbers seeded
// by noteSeed, so a note comes out the same whatever was rendered before it.
constexpr double kRate = kSampleRate;

std::int64_t seconds(double s)
{
    return static_cast<std::int64_t>(s * kRate);
}

// 1:1 FM with a bright strike that fades fast, and a second, faint tine at
// about four times the pitch. The damper cuts the ring when the key lifts.
std::vector<float> celesta(double hz, std::int64_t held, float velocity)
{
    // The exponent 0.4 softens the pull of pitch: an octave below 523.25 Hz stretches the 1.6 s
    // time constant by 2^0.4, to about 2.1 s.
    const double ring = 1.6 * std::pow(523.25 / hz, 0.4); // low notes ring longer
    const double damper = 0.12;
    // Whichever comes first ends the note: six damper time constants after the key lifts, where
    // the damper alone has cut the level to about 0.25 percent, or 9.2 ring constants, where the
    // ring is near 0.01 percent. A much earlier stop would click.
    const std::int64_t total = std::min(held + seconds(6 * damper), seconds(9.2 * ring));
    std::vector<float> out(total);
    const double decay = std::exp(-1.0 / (ring * kRate));
    const double strikeDecay = std::exp(-1.0 / (0.07 * kRate));
    const double tineDecay = std::exp(-1.0 / (0.045 * kRate));
    const double damperDecay = std::exp(-1.0 / (damper * kRate));
    const double brightness = 0.6 + 0.4 * velocity;
    double env = 1.0, strike = 1.0, tine = 0.22, damp = 1.0;
    for (std::int64_t n = 0; n < total; ++n) {
        const double phase = kTwoPi * hz * static_cast<double>(n) / kRate;
        // The strike drives the modulation depth, so the tone starts bright and mellows: at
        // velocity 1 the index falls from 1.75 towards 0.35. Softer notes are duller as well as
        // quieter.
        const double index = brightness * (1.4 * strike + 0.35);
        const double attack = std::min(1.0, static_cast<double>(n) / (0.002 * kRate));
        const double s = std::sin(phase + index * std::sin(phase)) + tine * std::sin(3.99 * phase);
        out[n] = static_cast<float>(velocity * attack * env * damp * s);
        env *= decay;
        strike *= strikeDecay;
        tine *= tineDecay;
        // Applied after the sample is written, so the damper starts from full level and adds no
        // jump at held.
        if (n >= held)
            damp *= damperDecay;
    }
    return out;
}

// A few soft harmonics, a slow vibrato that creeps in, and band-passed
// breath that is strongest at the start of each note.
std::vector<float> flute(double hz, std::int64_t held, float velocity, std::uint64_t seed)
{
    const double attack = 0.07, release = 0.12;
    // Tongued: each note lets go a moment early so repeated notes are heard.
    const std::int64_t sounding = std::max<std::int64_t>(held - seconds(0.06), seconds(attack));
    const std::int64_t total = sounding + seconds(release);
    std::vector<float> out(total);
    Rng rng(seed);
    Bandpass breathBand(std::min(2.5 * hz, 9000.0), 1.5, kRate);
    OnePoleLowpass breathSoften(3500.0, kRate);
    double phase = 0.0;
    for (std::int64_t n = 0; n < total; ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double vibrato = 0.0035 * std::min(1.0, t / 0.4) * std::sin(kTwoPi * 5.0 * t);
        // Phase is summed step by step because the vibrato bends the frequency; multiplying the
        // bent frequency by t would make the pitch swing wider as the note goes on.
        phase += kTwoPi * hz * (1.0 + vibrato) / kRate;
        const double tone =
            std::sin(phase) + 0.32 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase) + 0.04 * std::sin(4 * phase);
        const double breath = breathSoften(breathBand(rng.bipolar())) * (0.12 + 0.8 * std::exp(-t / 0.03));
        double env = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
        env *= std::exp(-t / 6.0);
        if (n >= sounding) {
            const double r = static_cast<double>(n - sounding) / (release * kRate);
            env *= 0.5 + 0.5 * std::cos(std::numbers::pi * std::min(1.0, r));
        }
        out[n] = static_cast<float>(velocity * env * (0.7 * tone + breath));
    }
    return out;
}

// A soft saw with few harmonics, one cycle in a table.
const std::vector<double>& padTable()
{
    static const std::vector<double> table = [] {
        std::vector<double> t(4096);
        for (std::size_t i = 0; i < t.size(); ++i) {
            const double x = kTwoPi * static_cast<double>(i) / static_cast<double>(t.size());
            // Harmonic k has the 1/k of a saw times a further fade: the second weighs about 0.41,
            // the twelfth only about 0.009.
            for (int k = 1; k <= 12; ++k)
                t[i] += std::sin(k * x) / k * std::exp(-(k - 1) / 5.0);
        }
        return t;
    }();
    return table;
}

// Three slightly detuned oscillators, slow swell in and out, darkened.
std::vector<float> pad(double hz, std::int64_t held, float velocity, std::uint64_t seed)
{
    const double attack = 0.7, release = 1.4;
    const std::int64_t total = held + seconds(release);
    std::vector<float> out(total);
    const auto& table = padTable();
    const double size = static_cast<double>(table.size());
    Rng rng(seed);
    constexpr std::array<double, 3> kCents = {-7.0, 0.0, 7.0};
    std::array<double, 3> pos{}, step{};
    for (std::size_t i = 0; i < 3; ++i) {
        // Random starting points keep the three oscillators from lining up at the onset.
        pos[i] = rng.unit() * size;
        step[i] = hz * std::exp2(kCents[i] / 1200.0) * size / kRate;
    }
    OnePoleLowpass lp1(1400.0, kRate), lp2(1400.0, kRate);
    const double swayPhase = rng.unit() * kTwoPi;
    for (std::int64_t n = 0; n < total; ++n) {
        const double t = static_cast<double>(n) / kRate;
        double s = 0.0;
        for (std::size_t i = 0; i < 3; ++i) {
            const auto j = static_cast<std::size_t>(pos[i]);
            const double frac = pos[i] - static_cast<double>(j);
            s += table[j] + frac * (table[(j + 1) % table.size()] - table[j]);
            pos[i] += step[i];
            // One subtraction is enough while a step is shorter than the table, that is, while the
            // frequency stays below the sample rate.
            if (pos[i] >= size)
                pos[i] -= size;
        }
        // The rise goes on after the key lifts: a note held for less than 0.7 s is shaped by rise
        // and fall together, so it never reaches full level but has no jump either.
        double env = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
        if (n >= held) {
            const double r = static_cast<double>(n - held) / (release * kRate);
            env *= 0.5 + 0.5 * std::cos(std::numbers::pi * std::min(1.0, r));
        }
        env *= 1.0 + 0.08 * std::sin(kTwoPi * 0.2 * t + swayPhase);
        out[n] = static_cast<float>(velocity * env * lp2(lp1(s / 3.0)));
    }
    return out;
}

// Plucked string: partials that fade faster the higher they are.
std::vector<float> bass(double hz, std::int64_t held, float velocity)
{
    constexpr int kPartials = 7;
    const double release = 0.12;
    const std::int64_t total = std::min(held + seconds(6 * release), seconds(8.0));
    std::vector<float> out(total);
    std::array<double, kPartials> amp{}, decay{};
    for (int k = 1; k <= kPartials; ++k) {
        amp[k - 1] = std::pow(k, -1.4) * (k % 2 == 0 ? 0.7 : 1.0);
        // The time constant is 1.4 * k^-0.9 seconds: 1.4 for the first partial, 0.75 for the
        // second and about 0.24 for the seventh.
        decay[k - 1] = std::exp(-1.0 / (1.4 * std::pow(k, -0.9) * kRate));
    }
    const double releaseDecay = std::exp(-1.0 / (release * kRate));
    double damp = 1.0;
    for (std::int64_t n = 0; n < total; ++n) {
        const double phase = kTwoPi * hz * static_cast<double>(n) / kRate;
        double s = 0.0;
        for (int k = 0; k < kPartials; ++k) {
            s += amp[k] * std::sin((k + 1) * phase);
            amp[k] *= decay[k];
        }
        const double attack = std::min(1.0, static_cast<double>(n) / (0.004 * kRate));
        out[n] = static_cast<float>(velocity * attack * damp * s);
        if (n >= held)
            damp *= releaseDecay;
    }
    return out;
}

std::uint64_t noteSeed(const Note& note)
{
    // The multipliers keep the fields apart: a MIDI pitch of at most 127 adds up to 16637, far
    // less than one step of start. Length and velocity do not change the seed.
    return static_cast<std::uint64_t>(note.start) * 1000003ull + static_cast<std::uint64_t>(note.pitch) * 131ull +
           static_cast<std::uint64_t>(note.part);
}

} // namespace

std::vector<float> renderNote(const Note& note)
{
    const double hz = midiToHz(note.pitch);
    const std::int64_t held = note.length * kSamplesPerTick;
    switch (note.part) {
    case Part::Celesta:
        return celesta(hz, held, note.velocity);
    case Part::Flute:
        return flute(hz, held, note.velocity, noteSeed(note));
    case Part::Pad:
        return pad(hz, held, note.velocity, noteSeed(note));
    case Part::Bass:
        return bass(hz, held, note.velocity);
    case Part::Bells:
        return sleighBells(note.velocity, held, noteSeed(note));
    }
    return {};
}

} // namespace musicgen
