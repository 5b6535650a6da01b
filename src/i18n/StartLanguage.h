#pragma once
// Which language the game starts in, and switching it during play.

#include <string>

namespace glimmer {

struct GameState;

// Working from UserDir: an empty Language becomes LANG's, else "en_GB".
void FallBackToSystemLanguage(GameState& g);
// The languages listed (and logged), "en_GB" when Language is not among them,
// the language loaded and its row found.
void ChooseStartLanguage(GameState& g);
// Loads code when it differs from Language and renders the label sprites again.
void ApplyLanguageChange(GameState& g, const std::string& code);

} // namespace glimmer
