// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the carol is dressed: an introduction, then the tune on the celesta,
// on the flute over a celesta figure and sleigh bells, and on the celesta
// again with a quiet flute line beneath. The last verse thins out into the
// introduction so the loop never seems to start over.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <vector>

#include "melody.h"
#include "score.h"

namespace musicgen {
namespace {

using Ticks = std::int64_t;

std::array<int, 3> chordClasses(const ChordStep& c)
{
    return {c.root % 12, (c.root + (c.minor ? 3 : 4)) % 12, (c.root + 7) % 12};
}

// The one note of pitch class pc in [low, low + 11].
int inWindow(int pc, int low)
{
    return low + ((pc - low) % 12 + 12) % 12;
}

void addMelody(Score& s, Part part, Ticks at, int transpose, float velocity, float pan)
{
    for (const auto& step : verseMelody()) {
        const Ticks len = step.beats * kTicksPerBeat;
        if (step.pitch != 0) {
            // Lean on the strong beats a little.
            const Ticks inBar = at % kTicksPerBar;
            const float accent = inBar == 0 ? 1.0f : inBar == 8 ? 0.93f : 0.86f;
            s.notes.push_back({part, at, len, step.pitch + transpose, velocity * accent, pan});
        }
        at += len;
    }
}

// Close three-part chords held across the bar; a voice that keeps its note
// is tied rather than struck again.
void addPad(Score& s, std::span<const ChordStep> chords, Ticks at, float velocity)
{
    constexpr float kPans[3] = {-0.55f, 0.0f, 0.55f};
    std::array<std::size_t, 3> open{};
    std::array<bool, 3> sounding{};
    for (const auto& c : chords) {
        const auto pcs = chordClasses(c);
        std::array<int, 3> pitches{};
        for (int i = 0; i < 3; ++i)
            pitches[i] = inWindow(pcs[i], 54);
        std::sort(pitches.begin(), pitches.end());
        const Ticks len = c.beats * kTicksPerBeat;
        for (int v = 0; v < 3; ++v) {
            if (sounding[v] && s.notes[open[v]].pitch == pitches[v]) {
                s.notes[open[v]].length += len;
            } else {
                open[v] = s.notes.size();
                sounding[v] = true;
                s.notes.push_back({Part::Pad, at, len, pitches[v], velocity, kPans[v]});
            }
        }
        at += len;
    }
}

// Root on the chord, the fifth halfway through a whole-bar chord.
void addBass(Score& s, std::span<const ChordStep> chords, Ticks at, float velocity)
{
    for (const auto& c : chords) {
        const Ticks len = c.beats * kTicksPerBeat;
        if (c.beats == 4) {
            const int fifth = c.root + 7 > 52 ? c.root - 5 : c.root + 7;
            s.notes.push_back({Part::Bass, at, len / 2, c.root, velocity, 0.0f});
            s.notes.push_back({Part::Bass, at + len / 2, len / 2, fifth, velocity * 0.8f, 0.0f});
        } else {
            s.notes.push_back({Part::Bass, at, len, c.root, velocity, 0.0f});
        }
        at += len;
    }
}

// Broken chords in eighths, left to ring like a music box.
void addArpeggio(Score& s, std::span<const ChordStep> chords, Ticks at, float velocity, float pan)
{
    for (const auto& c : chords) {
        const auto pcs = chordClasses(c);
        const int root = inWindow(pcs[0], 60);
        const int pattern[4] = {root, inWindow(pcs[2], root + 1), inWindow(pcs[1], root + 12),
                                inWindow(pcs[2], root + 1)};
        const Ticks end = at + c.beats * kTicksPerBeat;
        for (int i = 0; at < end; at += 2, ++i) {
            const float lilt = i % 2 == 0 ? 1.0f : 0.78f;
            s.notes.push_back({Part::Celesta, at, 6, pattern[i % 4], velocity * lilt, pan});
        }
    }
}

// A slow line below the tune: chord tones, moving as little as possible,
// always at least a minor third under the melody note it starts against.
void addCounterLine(Score& s, Ticks at, int melodyTranspose, float velocity, float pan)
{
    std::vector<int> melodyAtTick(kVerseBars * kTicksPerBar, 0);
    Ticks t = 0;
    for (const auto& step : verseMelody()) {
        for (int i = 0; i < step.beats * kTicksPerBeat; ++i) {
            melodyAtTick[t + i] = step.pitch == 0 ? 0 : step.pitch + melodyTranspose;
        }
        t += step.beats * kTicksPerBeat;
    }
    int previous = 71;
    t = 0;
    for (const auto& c : verseChords()) {
        // Whole-bar chords get two notes so the line keeps moving.
        const int pieces = c.beats == 4 ? 2 : 1;
        const Ticks len = c.beats * kTicksPerBeat / pieces;
        for (int p = 0; p < pieces; ++p, t += len) {
            const int ceiling = melodyAtTick[t] == 0 ? 79 : melodyAtTick[t] - 3;
            int best = 0;
            for (int pc : chordClasses(c)) {
                const int cand = inWindow(pc, 67);
                if (cand > ceiling || (p == 1 && cand == previous))
                    continue;
                if (best == 0 || std::abs(cand - previous) < std::abs(best - previous))
                    best = cand;
            }
            if (best == 0)
                continue; // nothing fits under the tune: rest
            s.notes.push_back({Part::Flute, at + t, len, best, velocity, pan});
            previous = best;
        }
    }
}

// Sleigh bells on the back beats, with a lighter shake on the last eighth.
void addBells(Score& s, Ticks at, int bars, float velocity, bool pickups)
{
    for (int bar = 0; bar < bars; ++bar, at += kTicksPerBar) {
        s.notes.push_back({Part::Bells, at + 4, 2, 0, velocity, 0.35f});
        s.notes.push_back({Part::Bells, at + 12, 2, 0, velocity, 0.45f});
        if (pickups)
            s.notes.push_back({Part::Bells, at + 14, 2, 0, velocity * 0.45f, 0.4f});
    }
}

std::span<const ChordStep> linkBar()
{
    return verseChords().last(2);
}

} // namespace

Score arrange()
{
    Score s;
    const Ticks verse = kVerseBars * kTicksPerBar;
    const Ticks linkAt = verse - kTicksPerBar;

    // Introduction: the celesta figure over the pad.
    Ticks at = 0;
    addPad(s, introChords(), at, 0.55f);
    addBass(s, introChords(), at, 0.45f);
    addArpeggio(s, introChords(), at, 0.42f, 0.1f);
    at += 2 * kTicksPerBar;

    // Verse one: the tune on the celesta, an octave up, held back so the
    // second verse can open up.
    addMelody(s, Part::Celesta, at, 12, 0.6f, -0.15f);
    addPad(s, verseChords(), at, 0.42f);
    addBass(s, verseChords(), at, 0.42f);
    addArpeggio(s, linkBar(), at + linkAt, 0.4f, 0.3f);
    s.notes.push_back({Part::Bells, at + 16 * kTicksPerBar, 8, 0, 0.3f, 0.4f});
    at += verse;

    // Verse two: the flute takes the tune; celesta figure and bells beneath.
    addMelody(s, Part::Flute, at, 12, 0.85f, 0.15f);
    addPad(s, verseChords(), at, 0.5f);
    addBass(s, verseChords(), at, 0.7f);
    addArpeggio(s, verseChords(), at, 0.25f, -0.45f);
    addBells(s, at, kVerseBars - 1, 0.45f, true);
    at += verse;

    // Verse three: celesta again, the flute below it, quieter towards the end.
    addMelody(s, Part::Celesta, at, 12, 0.68f, -0.15f);
    addCounterLine(s, at, 12, 0.45f, 0.3f);
    addPad(s, verseChords(), at, 0.45f);
    addBass(s, verseChords(), at, 0.5f);
    addBells(s, at, kVerseBars - 2, 0.3f, false);
    addArpeggio(s, linkBar(), at + linkAt, 0.4f, 0.1f);
    at += verse;

    s.lengthTicks = at;
    return s;
}

} // namespace musicgen
