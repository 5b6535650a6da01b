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
};

// Headings from the catalogue, names fixed in every language.
std::vector<CreditsLine> CreditsLines(const GameState& g);

} // namespace glimmer
