// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a scene offers to click and to reach with the arrow keys. Each scene
// lists its items; ClickItems walks them for a click, and the keyboard focus
// (shell/KeyboardFocus) moves over the same list.

#include "state/ButtonEntries.h"

#include <cstdint>
#include <vector>

namespace glimmer {

struct GameState;

struct Area {
    std::int64_t X = 0;
    std::int64_t Y = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};

// Whether the controls after one that took a click may take the same click too.
enum class AfterClick { Stop, GoOn };
using ClickAction = AfterClick (*)(GameState& g);

// Act runs for a click strictly inside Hit. A control without Act leaves the
// click to its scene's own handler (the board's cards).
struct Control {
    Area Hit;
    ClickAction Act = nullptr;
};

// One thing of a scene. Return clicks the middle of Press; a settings row with
// arrows has them as Left and Right, which the Left and Right keys click. The
// focus ring goes round Ring (none when it is empty); Column and Row place the
// item for the arrow keys.
struct SceneItem {
    Control Press;
    Control Left;
    Control Right;
    Area Ring;
    std::int64_t Column = 0;
    std::int64_t Row = 0;
};

// A scene's items in reading order, taken afresh each time: the layout follows the screen and the texts.
using ItemList = std::vector<SceneItem> (*)(GameState& g);

// The button entry's area, as high as given in 1080p pixels (so as many times
// higher as the overlay's scale; the entry's place and width are the screen's already).
Area EntryArea(const GameState& g, ButtonEntry entry, std::int64_t height);
// A text entry of the given height, its text image's; the ring keeps some room beside the letters.
SceneItem TextItem(const GameState& g, ButtonEntry entry, std::int64_t height, ClickAction act, std::int64_t column,
                   std::int64_t row);
// The controls under (x, y) act in the order of the items (Press, Left, Right)
// until one stops the click; Stop when one did.
AfterClick ClickItems(GameState& g, ItemList items, std::int64_t x, std::int64_t y);

} // namespace glimmer
