// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fixed sound numbers and the data pack entries of the sound effects.

namespace glimmer {

enum SoundNumber : int {
    SoundMusic = 0,
    // A card turn has two voices, so a second card turned at once does not
    // cut the first one short.
    SoundCardTurn = 1,
    SoundCardTurnAgain = 2,
    SoundPairFound = 3,
    SoundPairBack = 4,
    SoundBoardCleared = 5,
};

struct SoundEffectEntry {
    const char* Name;
    SoundNumber First;
    SoundNumber Last;
};

// In loading order; each entry fills the numbers from First to Last.
inline constexpr SoundEffectEntry SoundEffectEntries[] = {
    {"card-turn.ogg", SoundCardTurn, SoundCardTurnAgain},
    {"pair-found.ogg", SoundPairFound, SoundPairFound},
    {"pair-back.ogg", SoundPairBack, SoundPairBack},
    {"board-cleared.ogg", SoundBoardCleared, SoundBoardCleared},
};

} // namespace glimmer
