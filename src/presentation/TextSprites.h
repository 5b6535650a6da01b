#pragma once
// Every text drawn ahead of time into a sprite, and the button table.

#include <cstdint>
#include <string>

namespace glimmer {

struct GameState;

// Every text sprite, the strips, the dimming sprite and the button entries.
void RenderTextSprites(GameState& g);
// Only the sprites whose texts come from the catalogue, with their entries.
void RenderLabelSprites(GameState& g);
// Loads code when it differs from Language and renders the label sprites again.
void ApplyLanguageChange(GameState& g, const std::string& code);
// The language strip alone, clipped to the row of the current language.
void RenderLanguageStrip(GameState& g);
// Shows row r of a strip sprite.
void ClipStrip(GameState& g, int strip, std::int64_t row);

// Where the settings rows lie, as offsets from the panel's corner.
constexpr std::int64_t SettingsBodyX = 74;
constexpr std::int64_t SettingsBodyY = 220;
constexpr std::int64_t LanguageRowY = 230;
constexpr std::int64_t MusicRowY = 270;
constexpr std::int64_t DisplayRowY = 310;
constexpr std::int64_t SizeRowY = 350;
constexpr std::int64_t LeftArrowX = 269;
constexpr std::int64_t RightArrowX = 569;
constexpr std::int64_t StripX = 294;

} // namespace glimmer
