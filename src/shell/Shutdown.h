#pragma once
// The two ways the program ends: the orderly quit and the fatal error.

#include <string>

namespace glimmer {

struct GameState;

// Saves the preferences, fades the music and ends the program.
[[noreturn]] void Shutdown(GameState& g);
// Shows the error box with the common title, then ends the program.
[[noreturn]] void FatalError(GameState& g, const std::string& text);
// An asset that cannot be loaded; the empty name when the pack will not open.
[[noreturn]] void AssetFailure(GameState& g, const std::string& name);
// Releases every facility and ends the process with status 0.
[[noreturn]] void EndProgram(GameState& g);

} // namespace glimmer
