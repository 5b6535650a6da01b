// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fifteen lines of the credits body.

#include <cstdint>
#include <string>
#include <vector>

namespace glimmer {

struct GameState;

struct CreditsLine {
    std::int64_t Y;
    std::string Text;
    // A heading of the credited lines below it.
    bool Heading = false;
};

// Headings and credited lines from the catalogue (English where a language
// lacks a credited line); the game's name, studio and publisher fixed.
std::vector<CreditsLine> CreditsLines(const GameState& g);

} // namespace glimmer
