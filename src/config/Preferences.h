#pragma once
// The four settings that persist between runs, in "Glimmerdeck.prefs".

#include <string>

namespace glimmer {

struct GameState;

// True when dir + "Glimmerdeck.prefs" could be opened; missing keys keep their values.
bool ReadPreferences(GameState& g, const std::string& dir);
// True when the file could be written.
bool WritePreferences(GameState& g, const std::string& dir);

} // namespace glimmer
