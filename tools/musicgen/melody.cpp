// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Good King Wenceslas": the tune is "Tempus adest floridum", a spring carol
// printed in Piae Cantiones (Greifswald, 1582); public domain. Set here in G
// major with our own simple harmony.

#include "melody.h"

namespace musicgen {
namespace {

enum : int {
    D4 = 62,
    E4 = 64,
    Fs4 = 66,
    G4 = 67,
    A4 = 69,
    B4 = 71,
    C5 = 72,
    D5 = 74,
};
enum : int { E2 = 40, G2 = 43, A2 = 45, C3 = 48, D3 = 50 };

constexpr MelodyStep kMelody[] = {
    // Good King Wenceslas looked out on the Feast of Stephen,
    {G4, 1},
    {G4, 1},
    {G4, 1},
    {A4, 1},
    {G4, 1},
    {G4, 1},
    {D4, 2},
    {E4, 1},
    {D4, 1},
    {E4, 1},
    {Fs4, 1},
    {G4, 2},
    {G4, 2},
    // when the snow lay round about, deep and crisp and even;
    {G4, 1},
    {G4, 1},
    {G4, 1},
    {A4, 1},
    {G4, 1},
    {G4, 1},
    {D4, 2},
    {E4, 1},
    {D4, 1},
    {E4, 1},
    {Fs4, 1},
    {G4, 2},
    {G4, 2},
    // brightly shone the moon that night, though the frost was cruel,
    {D5, 1},
    {C5, 1},
    {B4, 1},
    {A4, 1},
    {B4, 1},
    {A4, 1},
    {G4, 2},
    {E4, 1},
    {D4, 1},
    {E4, 1},
    {Fs4, 1},
    {G4, 2},
    {G4, 2},
    // when a poor man came in sight, gath'ring winter fuel.
    {D4, 1},
    {D4, 1},
    {E4, 1},
    {Fs4, 1},
    {G4, 1},
    {G4, 1},
    {A4, 2},
    {D5, 1},
    {C5, 1},
    {B4, 1},
    {A4, 1},
    {G4, 2},
    {C5, 2},
    {G4, 4},
    // a bar to breathe before the next verse
    {0, 4},
};

constexpr ChordStep kChords[] = {
    {G2, false, 4}, {G2, false, 2}, {D3, false, 2}, {C3, false, 2}, {D3, false, 2}, {G2, false, 4}, {G2, false, 4},
    {G2, false, 2}, {D3, false, 2}, {C3, false, 2}, {D3, false, 2}, {G2, false, 4}, {G2, false, 2}, {D3, false, 2},
    {E2, true, 1},  {D3, false, 1}, {G2, false, 2}, {C3, false, 2}, {D3, false, 2}, {G2, false, 4}, {G2, false, 2},
    {C3, false, 1}, {D3, false, 1}, {G2, false, 2}, {D3, false, 2}, {G2, false, 1}, {A2, true, 1},  {E2, true, 1},
    {D3, false, 1}, {G2, false, 2}, {C3, false, 2}, {G2, false, 4}, {C3, false, 2}, {D3, false, 2},
};

constexpr ChordStep kIntro[] = {
    {G2, false, 4},
    {C3, false, 2},
    {D3, false, 2},
};

constexpr int totalBeats(std::span<const MelodyStep> steps)
{
    int beats = 0;
    for (const auto& s : steps)
        beats += s.beats;
    return beats;
}
constexpr int totalBeats(std::span<const ChordStep> steps)
{
    int beats = 0;
    for (const auto& s : steps)
        beats += s.beats;
    return beats;
}
static_assert(totalBeats(kMelody) == kVerseBars * 4);
static_assert(totalBeats(kChords) == kVerseBars * 4);
static_assert(totalBeats(kIntro) == 8);

} // namespace

std::span<const MelodyStep> verseMelody()
{
    return kMelody;
}
std::span<const ChordStep> verseChords()
{
    return kChords;
}
std::span<const ChordStep> introChords()
{
    return kIntro;
}

} // namespace musicgen
