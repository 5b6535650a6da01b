#pragma once
// The orderly quit; the fatal errors and the common end are in ending/.

namespace glimmer {

struct GameState;

// Saves the preferences, fades the music and ends the program.
[[noreturn]] void Shutdown(GameState& g);

} // namespace glimmer
