// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The scale of everything over the board (panel, dialogs, texts, arrows, boxes,
// the focus ring, the pointer, the finishing picture and the players' tags),
// so the overlay keeps at every screen size the share of the screen it has at
// 1080p. The cards, the snow and the background do not follow it.
//
// The scale is counted in halves: 2 is 1x, 3 is 1.5x, 4 is 2x, 5 is 2.5x.
// Every place and size of the overlay is written in 1080p pixels; a place is
// an offset from the panel's corner (or from its picture's corner), scaled as
// a whole and rounded down: Scaled(offset) = offset * halves / 2. A place is
// never a sum of separately scaled parts, so a place and the picture that
// stands there round alike.

#include <cstdint>
#include <string>

namespace glimmer {

struct GameState;

// 1x.
constexpr std::int64_t UnitHalves = 2;
// The largest panel the data pack's contract allows (menu.png is 678 wide,
// 600 to 660 high): the overlay is never scaled beyond what leaves it on the screen.
constexpr std::int64_t PanelFitWidth = 678;
constexpr std::int64_t PanelFitHeight = 660;

// The screen's height divided by 1080, rounded down to a half, at least 1x,
// and no larger than leaves the panel within the screen's width and height.
std::int64_t OverlayHalvesFor(std::int64_t width, std::int64_t height);

// A length in 1080p pixels at the given scale, rounded down.
constexpr std::int64_t ScaledBy(std::int64_t halves, std::int64_t pixels)
{
    return pixels * halves / UnitHalves;
}

// The data pack's name of a picture drawn at the scale: "menu.png" at 2x is
// "menu@2x.png", at 1.5x "menu@1.5x.png"; at 1x the name itself.
std::string ScaledPictureName(const std::string& name, std::int64_t halves);

// The scale of the screen in use (ScreenWidth, ScreenHeight), kept in
// OverlayHalves, and handed to the text facility so every text is drawn at
// that many times its point size.
void ChooseOverlayScale(GameState& g);
// A length of the overlay in 1080p pixels at the scale in use, rounded down.
std::int64_t Scaled(const GameState& g, std::int64_t pixels);
// The scale in use as a factor: 1, 1.5, 2, ...
double OverlayFactor(const GameState& g);

} // namespace glimmer
