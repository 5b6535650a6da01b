// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/OverlayScale.h"

#include "platform/Facilities.h"
#include "state/GameState.h"

#include <algorithm>

namespace glimmer {

namespace {

// The screen height of 1x.
constexpr std::int64_t UnitHeight = 1080;

} // namespace

// Halves come from the height, 2 * 2160 / 1080 = 4, then drop until the panel fits. A screen 1000
// wide and 2160 high goes from 4 (1356 wide) past 3 (1017) to 2, where the loop stops even if the
// panel is still too large.
std::int64_t OverlayHalvesFor(std::int64_t width, std::int64_t height)
{
    std::int64_t halves = std::max(UnitHalves, UnitHalves * height / UnitHeight);
    while (halves > UnitHalves &&
           (ScaledBy(halves, PanelFitWidth) > width || ScaledBy(halves, PanelFitHeight) > height)) {
        --halves;
    }
    return halves;
}

std::string ScaledPictureName(const std::string& name, std::int64_t halves)
{
    if (halves == UnitHalves) {
        return name;
    }
    std::string factor = std::to_string(halves / UnitHalves);
    if (halves % UnitHalves != 0) {
        factor += ".5";
    }
    const std::size_t dot = name.rfind('.');
    const std::size_t at = dot == std::string::npos ? name.size() : dot;
    return name.substr(0, at) + "@" + factor + "x" + name.substr(at);
}

void ChooseOverlayScale(GameState& g)
{
    // ScreenWidth and ScreenHeight must be set before this.
    g.OverlayHalves = OverlayHalvesFor(g.ScreenWidth, g.ScreenHeight);
    g.Text.text_scale(OverlayFactor(g));
}

std::int64_t Scaled(const GameState& g, std::int64_t pixels)
{
    return ScaledBy(g.OverlayHalves, pixels);
}

double OverlayFactor(const GameState& g)
{
    return static_cast<double>(g.OverlayHalves) / UnitHalves;
}

} // namespace glimmer
