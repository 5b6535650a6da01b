// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The carol itself: one verse of tune and harmony, in beats.

#include <span>

namespace musicgen {

struct MelodyStep {
    int pitch; // MIDI note number, 0 for a rest
    int beats;
};

struct ChordStep {
    int root; // MIDI note number of the bass root
    bool minor;
    int beats;
};

// Both sequences span the same number of bars.
constexpr int kVerseBars = 18;

std::span<const MelodyStep> verseMelody();
std::span<const ChordStep> verseChords();
// Two bars that lead into the first verse, and back from the last.
std::span<const ChordStep> introChords();

} // namespace musicgen
