// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The instruments: each note rendered alone, mono, from its onset.

#include <cstdint>
#include <vector>

#include "score.h"

namespace musicgen {

// The sound runs past the held length by the instrument's release or ring.
std::vector<float> renderNote(const Note& note);

// Sleigh bells shaken for heldSamples; seed picks this shake's jingles.
std::vector<float> sleighBells(float velocity, std::int64_t heldSamples, std::uint64_t seed);

} // namespace musicgen
