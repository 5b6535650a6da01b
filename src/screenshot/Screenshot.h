#pragma once
// Saving the frame just drawn as a dated PNG.

#include <string>

namespace glimmer {

struct GameState;
struct LocalTime;

// "Glimmerdeck " + "%dd-%mm-%yyyy %hh-%ii-%ss" + ".png".
std::string ScreenshotName(const LocalTime& t);
void TakeScreenshot(GameState& g);

} // namespace glimmer
