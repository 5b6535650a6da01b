// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
// Where the left arrows stand inside the settings body, right of the labels.
constexpr std::int64_t BodyArrowX = LeftArrowX + 5 - SettingsBodyX;

// The image a text sprite is drawn on, in pixels; a line wider than its image
// is cut at the image's right edge.
struct TextImage {
    std::int64_t Width;
    std::int64_t Height;
};
constexpr TextImage MenuEntryImage{500, 80};
constexpr TextImage ButtonImage{300, 40};
// Word-wrapped, and ended with an ellipsis when it does not fit.
constexpr TextImage QuestionImage{540, 80};
// The credits and the settings bodies.
constexpr TextImage BodyImage{530, 320};
// One row of a strip; a strip holds one such row per text.
constexpr std::int64_t StripWidth = 280;
constexpr std::int64_t StripRowHeight = 30;

} // namespace glimmer
