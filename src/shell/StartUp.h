#pragma once
// From process start to the first pass of the main loop.

namespace glimmer {

struct GameState;

// Every start-up step in its order; a fatal failure ends the program.
void StartUp(GameState& g);

} // namespace glimmer
