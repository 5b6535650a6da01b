// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The arrangement as a list of timed notes, in sixteenth-note ticks.

#include <cstdint>
#include <vector>

namespace musicgen {

constexpr int kSampleRate = 44100;
// 100 beats a minute makes a sixteenth exactly 6615 samples, so every note
// and the loop itself start on a whole sample.
constexpr std::int64_t kSamplesPerTick = 6615;
constexpr std::int64_t kTicksPerBeat = 4;
constexpr std::int64_t kTicksPerBar = 16;

enum class Part { Celesta, Flute, Pad, Bass, Bells };
constexpr int kPartCount = 5;

struct Note {
    Part part;
    std::int64_t start;  // ticks from the start of the loop
    std::int64_t length; // ticks the note is held
    int pitch;           // MIDI note number; the bells ignore it
    float velocity;      // 0..1
    float pan;           // -1 left .. +1 right
};

struct Score {
    std::int64_t lengthTicks = 0;
    std::vector<Note> notes;
};

// The full loop: a short introduction and three verses.
Score arrange();

} // namespace musicgen
