// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menus/SceneItems.h"

#include "presentation/OverlayScale.h"
#include "state/GameState.h"

namespace glimmer {

namespace {

// A text sprite is cut to the text's width, so the ring stands this far beside the letters.
constexpr std::int64_t TextRoom = 6;

// The button table's rule: strictly inside.
bool Inside(const Area& a, std::int64_t x, std::int64_t y)
{
    return ButtonHit({0, a.X, a.Y, a.Width}, x, y, a.Height);
}

std::vector<Control> ControlsOf(GameState& g, ItemList items)
{
    std::vector<Control> controls;
    for (const SceneItem& item : items(g)) {
        for (const Control& control : {item.Press, item.Left, item.Right}) {
            if (control.Act != nullptr) {
                controls.push_back(control);
            }
        }
    }
    return controls;
}

} // namespace

Area EntryArea(const GameState& g, ButtonEntry entry, std::int64_t height)
{
    const Button& b = g.Buttons[entry];
    return {b.X, b.Y, b.Width, Scaled(g, height)};
}

SceneItem TextItem(const GameState& g, ButtonEntry entry, std::int64_t height, ClickAction act, std::int64_t column,
                   std::int64_t row)
{
    const Area area = EntryArea(g, entry, height);
    const std::int64_t room = Scaled(g, TextRoom);
    return {{area, act}, {}, {}, {area.X - room, area.Y, area.Width + 2 * room, area.Height}, column, row};
}

AfterClick ClickItems(GameState& g, ItemList items, std::int64_t x, std::int64_t y)
{
    std::vector<Control> controls = ControlsOf(g, items);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!Inside(controls[i].Hit, x, y)) {
            continue;
        }
        if (controls[i].Act(g) == AfterClick::Stop) {
            return AfterClick::Stop;
        }
        // An action may lay the screen out anew: the controls after it are looked at where they stand now.
        controls = ControlsOf(g, items);
    }
    return AfterClick::GoOn;
}

} // namespace glimmer
