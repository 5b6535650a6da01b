// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The four sounds as small scores: the celesta, flute, pad, plucked bass and
// sleigh bells of the music, with a puff of noise for the paper of a card
// and a soft knock for its body, placed in the music's room.

#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "dsp.h"
#include "oneshot.h"
#include "score.h"
#include "synth.h"

namespace musicgen {
namespace {

constexpr double kRate = kSampleRate;

std::size_t frames(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// A puff of band-passed noise that swells in over `attack` and dies away
// with time constant `decay`: the paper of a card brushing past.
std::vector<float> puff(double centreHz, double q, double attack, double decay, std::uint64_t seed)
{
    const std::size_t total = frames(attack + 7.0 * decay);
    std::vector<float> out(total);
    Rng rng(seed);
    Bandpass band(centreHz, q, kRate);
    // Two gentle poles take the hiss off the top: a soft card, not a sharp one.
    OnePoleLowpass soften1(2.0 * centreHz, kRate), soften2(2.0 * centreHz, kRate);
    for (std::size_t n = 0; n < total; ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double env =
            t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : std::exp(-(t - attack) / decay);
        out[n] = static_cast<float>(env * soften2(soften1(band(rng.bipolar()))));
    }
    return out;
}

// A sine that sags a few percent as it dies: a card's body landing softly.
std::vector<float> knock(double hz, double decay)
{
    const std::size_t total = frames(7.0 * decay);
    std::vector<float> out(total);
    double phase = 0.0;
    for (std::size_t n = 0; n < total; ++n) {
        const double t = static_cast<double>(n) / kRate;
        phase += kTwoPi * hz * (1.0 - 0.06 * std::min(1.0, t / decay)) / kRate;
        const double attack = std::min(1.0, t / 0.002);
        out[n] = static_cast<float>(attack * std::exp(-t / decay) * std::sin(phase));
    }
    return out;
}

// One note of the music's instruments, held for `ticks` sixteenths.
std::vector<float> note(Part part, int pitch, std::int64_t ticks, float velocity)
{
    return renderNote({part, 0, ticks, pitch, velocity, 0.0f});
}

// A short stereo mix with the music's room around it; what runs past the
// end is left out.
class Desk {
public:
    explicit Desk(double seconds)
        : dry_{std::vector<float>(frames(seconds)), std::vector<float>(frames(seconds))}, reverb_(frames(seconds)),
          echo_(frames(seconds))
    {
    }

    void add(const std::vector<float>& sound, double atSeconds, float gain, float pan, float reverb, float echo = 0.0f)
    {
        // Constant-power pan, as in the music.
        const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
        const auto left = static_cast<float>(gain * std::cos(angle));
        const auto right = static_cast<float>(gain * std::sin(angle));
        const std::size_t start = frames(atSeconds);
        for (std::size_t i = 0; i < sound.size() && start + i < reverb_.size(); ++i) {
            const float s = sound[i];
            dry_.left[start + i] += left * s;
            dry_.right[start + i] += right * s;
            reverb_[start + i] += gain * reverb * s;
            echo_[start + i] += gain * echo * s;
        }
    }

    Stereo mix() const
    {
        // The echo falls a dotted eighth behind, as in the music.
        const Stereo wet = oneShotRoom(reverb_, echo_, static_cast<long>(3 * kSamplesPerTick));
        Stereo out = dry_;
        for (std::size_t i = 0; i < out.left.size(); ++i) {
            out.left[i] += wet.left[i];
            out.right[i] += wet.right[i];
        }
        return out;
    }

private:
    Stereo dry_;
    std::vector<float> reverb_, echo_;
};

enum : int { G2 = 43, D3 = 50, G3 = 55, B3 = 59, D4 = 62, D5 = 74, G5 = 79, B5 = 83, D6 = 86, G6 = 91 };

// A soft flick: the paper brushing past, the card settling a moment later
// with a little body, and the faintest frosty glint of a high celesta.
Stereo cardTurn()
{
    Desk desk(0.3);
    desk.add(puff(2800.0, 0.8, 0.0015, 0.012, 11), 0.0, 0.9f, -0.15f, 0.08f);
    desk.add(puff(1500.0, 1.0, 0.003, 0.02, 12), 0.022, 0.55f, 0.15f, 0.08f);
    desk.add(knock(170.0, 0.02), 0.02, 0.3f, 0.0f, 0.05f);
    desk.add(note(Part::Celesta, D6, 1, 0.5f), 0.0, 0.05f, 0.3f, 0.3f);
    return desk.mix();
}

// A small bright chime: D then G on the celesta, a fourth up, over a touch
// of sleigh bells.
Stereo pairFound()
{
    Desk desk(1.0);
    desk.add(note(Part::Celesta, D6, 1, 0.8f), 0.0, 0.5f, -0.2f, 0.35f);
    desk.add(note(Part::Celesta, G6, 1, 0.85f), 0.075, 0.5f, 0.2f, 0.35f);
    desk.add(note(Part::Celesta, G5, 1, 0.4f), 0.075, 0.5f, 0.0f, 0.35f);
    desk.add(sleighBells(0.35f, static_cast<std::int64_t>(frames(0.05)), 21), 0.0, 0.35f, 0.35f, 0.3f);
    return desk.mix();
}

// A soft low tuck: the plucked bass falling D to G under the hush of the
// cards sliding back.
Stereo pairBack()
{
    Desk desk(0.5);
    desk.add(puff(600.0, 0.7, 0.004, 0.02, 31), 0.0, 0.5f, 0.0f, 0.1f);
    desk.add(note(Part::Bass, D3, 1, 0.7f), 0.0, 0.3f, -0.1f, 0.1f);
    desk.add(note(Part::Bass, G2, 1, 0.9f), 0.05, 0.3f, 0.1f, 0.1f);
    return desk.mix();
}

// A festive flourish: the celesta runs up the G major chord to the octave
// and rings there over flute, pad and bass, with the sleigh bells shaken.
Stereo boardCleared()
{
    Desk desk(3.2);
    constexpr int kRun[] = {D5, G5, B5, D6};
    constexpr float kPan[] = {-0.4f, -0.15f, 0.15f, 0.4f};
    for (int i = 0; i < 4; ++i) {
        desk.add(note(Part::Celesta, kRun[i], 1, 0.6f + 0.05f * static_cast<float>(i)), 0.1 * i, 0.5f, kPan[i], 0.35f,
                 0.12f);
    }
    desk.add(sleighBells(0.3f, static_cast<std::int64_t>(frames(0.1)), 41), 0.0, 0.4f, 0.35f, 0.3f, 0.04f);
    const double top = 0.45;
    desk.add(note(Part::Celesta, G6, 4, 0.9f), top, 0.5f, 0.0f, 0.35f, 0.16f);
    desk.add(note(Part::Celesta, B5, 4, 0.5f), top, 0.5f, -0.3f, 0.35f, 0.0f);
    desk.add(note(Part::Flute, G5, 8, 0.6f), top, 0.4f, 0.25f, 0.3f, 0.06f);
    desk.add(note(Part::Bass, G2, 6, 0.8f), top, 0.3f, 0.0f, 0.1f);
    for (const int pitch : {G3, B3, D4})
        desk.add(note(Part::Pad, pitch, 8, 0.5f), 0.0, 0.2f, 0.0f, 0.45f);
    desk.add(sleighBells(0.5f, static_cast<std::int64_t>(frames(0.35)), 42), top, 0.5f, 0.4f, 0.3f, 0.04f);
    return desk.mix();
}

constexpr SoundEffect kEffects[] = {
    {"card-turn.ogg", "Glimmerdeck: a card turned", 0.14, 0.003, 0.04, -23.0, cardTurn},
    {"pair-found.ogg", "Glimmerdeck: a pair found", 0.58, 0.003, 0.15, -21.0, pairFound},
    {"pair-back.ogg", "Glimmerdeck: a pair turned back", 0.19, 0.003, 0.06, -22.0, pairBack},
    {"board-cleared.ogg", "Glimmerdeck: the board cleared", 2.4, 0.003, 0.5, -20.0, boardCleared},
};

} // namespace

std::span<const SoundEffect> soundEffects()
{
    return kEffects;
}

const SoundEffect* findSoundEffect(std::string_view file)
{
    for (const auto& effect : kEffects) {
        if (file == effect.file)
            return &effect;
    }
    return nullptr;
}

Stereo makeSoundEffect(const SoundEffect& effect)
{
    Stereo audio = effect.compose();
    // Whatever starts or ends more than 50 dB under the loudest moment is not heard.
    trimToSound(audio, -50.0);
    cutTo(audio, frames(effect.maxSeconds));
    rampEdges(audio, frames(effect.fadeInSeconds), frames(effect.fadeOutSeconds));
    setEffectLevel(audio, effect.rmsDb);
    return audio;
}

} // namespace musicgen
