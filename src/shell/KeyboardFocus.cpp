// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/KeyboardFocus.h"

#include "menus/SceneItems.h"
#include "platform/Facilities.h"
#include "presentation/OverlayScale.h"
#include "presentation/Sprites.h"
#include "shell/SceneTable.h"
#include "shell/Scenes.h"
#include "state/DisplayKind.h"
#include "state/GameState.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace glimmer {

namespace {

// The ring: a light band between two dark lines, just outside the item: the top
// row of cards lies only 5 pixels below the edge of the screen.
constexpr std::int64_t RingWidth = 5;
constexpr Colour RingEdge = MakeColour(16, 24, 56);
constexpr Colour RingGlow = MakeColour(255, 214, 90);
// A soft glow fades out around the ring, one pixel a step; it stays within the 10 pixels between cards.
constexpr std::int64_t HaloSteps[] = {120, 70, 30};

std::vector<SceneItem> FocusItems(GameState& g)
{
    const ItemList items = BehaviourOf(g.Scene).Items;
    return items == nullptr ? std::vector<SceneItem>{} : items(g);
}

std::int64_t StartItem(const GameState& g)
{
    const auto start = BehaviourOf(g.Scene).StartItem;
    return start == nullptr ? 0 : start(g);
}

// A scene entered since the focus last looked starts on its own first item.
void FollowScene(GameState& g)
{
    KeyboardFocus& f = g.Focus;
    if (f.Scene != g.Scene) {
        f.Scene = g.Scene;
        f.Item = StartItem(g);
    }
}

void ClickMiddle(GameState& g, const Area& area)
{
    LeftClick(g, area.X + area.Width / 2, area.Y + area.Height / 2);
}

void MoveTo(GameState& g, std::int64_t item)
{
    g.Focus.Item = item;
    const auto moved = BehaviourOf(g.Scene).FocusMoved;
    if (moved != nullptr) {
        moved(g, item);
    }
}

// The item of the row nearest to the column, or -1 when the row has none.
std::int64_t NearestInRow(const std::vector<SceneItem>& items, std::int64_t row, std::int64_t column)
{
    std::int64_t best = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool nearer = best < 0 || std::llabs(items[i].Column - column) <
                                            std::llabs(items[static_cast<std::size_t>(best)].Column - column);
        if (items[i].Row == row && nearer) {
            best = static_cast<std::int64_t>(i);
        }
    }
    return best;
}

// The item of the same row one column over, or -1.
std::int64_t Beside(const std::vector<SceneItem>& items, const SceneItem& from, std::int64_t step)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].Row == from.Row && items[i].Column == from.Column + step) {
            return static_cast<std::int64_t>(i);
        }
    }
    return -1;
}

void Sideways(GameState& g, const std::vector<SceneItem>& items, std::int64_t step)
{
    const SceneItem& from = items[static_cast<std::size_t>(g.Focus.Item)];
    const Control& arrow = step < 0 ? from.Left : from.Right;
    if (arrow.Act != nullptr) {
        ClickMiddle(g, arrow.Hit);
        return;
    }
    const std::int64_t next = Beside(items, from, step);
    if (next >= 0) {
        MoveTo(g, next);
    }
}

void Vertical(GameState& g, const std::vector<SceneItem>& items, std::int64_t step)
{
    const SceneItem& from = items[static_cast<std::size_t>(g.Focus.Item)];
    const std::int64_t next = NearestInRow(items, from.Row + step, from.Column);
    if (next >= 0) {
        MoveTo(g, next);
    }
}

struct Pointer {
    std::int64_t X;
    std::int64_t Y;
};

// Where the game reads the pointer in this display.
Pointer PointerNow(GameState& g)
{
    if (g.GameScreen == DisplayFullScreen) {
        return {g.Input.mouse_x(), g.Input.mouse_y()};
    }
    return {g.Input.window_mouse_x(), g.Input.window_mouse_y()};
}

void Show(GameState& g)
{
    if (!g.Focus.Shown) {
        const Pointer now = PointerNow(g);
        g.Focus.PointerX = now.X;
        g.Focus.PointerY = now.Y;
        g.Focus.Shown = true;
    }
}

void HideWhenPointerMoved(GameState& g)
{
    const Pointer now = PointerNow(g);
    if (now.X != g.Focus.PointerX || now.Y != g.Focus.PointerY) {
        g.Focus.Shown = false;
    }
}

// One key; the items are taken afresh, since the key before may have changed the scene.
void FocusKey(GameState& g, int key)
{
    FollowScene(g);
    const std::vector<SceneItem> items = FocusItems(g);
    if (items.empty()) {
        return;
    }
    const std::int64_t last = static_cast<std::int64_t>(items.size()) - 1;
    g.Focus.Item = std::clamp<std::int64_t>(g.Focus.Item, 0, last);
    if (key == KeyReturn) {
        const Area& hit = items[static_cast<std::size_t>(g.Focus.Item)].Press.Hit;
        if (hit.Width > 0) {
            ClickMiddle(g, hit);
        }
        return;
    }
    Show(g);
    switch (key) {
    case KeyHome:
        MoveTo(g, 0);
        break;
    case KeyEnd:
        MoveTo(g, last);
        break;
    case KeyLeft:
    case KeyRight:
        Sideways(g, items, key == KeyLeft ? -1 : 1);
        break;
    default:
        Vertical(g, items, key == KeyUp ? -1 : 1);
        break;
    }
}

// Two one-pixel sprites, stretched into the bars of the ring; made again after the screen reopens.
void MakeRingSprites(GameState& g)
{
    for (const auto& [sprite, colour] : {std::pair{SpriteFocusEdge, RingEdge}, std::pair{SpriteFocusGlow, RingGlow}}) {
        if (g.Sprites.sprite_width(sprite) > 0 || !g.Sprites.sprite_create(sprite, 1, 1, true)) {
            continue;
        }
        if (g.Drawing.sprite_begin_drawing(sprite)) {
            g.Drawing.draw_box(0, 0, 1, 1, colour);
            g.Drawing.drawing_end();
        }
    }
}

// A frame of the given thickness just outside the area.
void DrawFrame(GameState& g, int sprite, const Area& a, std::int64_t thickness, std::int64_t intensity)
{
    const std::int64_t outerWidth = a.Width + 2 * thickness;
    g.Sprites.sprite_zoom(sprite, outerWidth, thickness);
    g.Sprites.sprite_draw_blended(sprite, a.X - thickness, a.Y - thickness, intensity);
    g.Sprites.sprite_draw_blended(sprite, a.X - thickness, a.Y + a.Height, intensity);
    g.Sprites.sprite_zoom(sprite, thickness, a.Height);
    g.Sprites.sprite_draw_blended(sprite, a.X - thickness, a.Y, intensity);
    g.Sprites.sprite_draw_blended(sprite, a.X + a.Width, a.Y, intensity);
}

Area Grown(const Area& a, std::int64_t by)
{
    return {a.X - by, a.Y - by, a.Width + 2 * by, a.Height + 2 * by};
}

} // namespace

void FocusKeys(GameState& g)
{
    if (g.Focus.Shown) {
        HideWhenPointerMoved(g);
    }
    // Every key is read in every pass; Return comes last, after any move.
    std::vector<int> pressed;
    for (const int key : {KeyHome, KeyEnd, KeyUp, KeyDown, KeyLeft, KeyRight}) {
        if (g.Input.key_released(key)) {
            pressed.push_back(key);
        }
    }
    const bool enter = g.Input.key_released(KeyReturn);
    const bool keypadEnter = g.Input.key_released(KeyKeypadEnter);
    if (enter || keypadEnter) {
        pressed.push_back(KeyReturn);
    }
    for (const int key : pressed) {
        FocusKey(g, key);
    }
}

void DrawFocusRing(GameState& g)
{
    if (!g.Focus.Shown) {
        return;
    }
    FollowScene(g);
    const std::vector<SceneItem> items = FocusItems(g);
    if (g.Focus.Item < 0 || g.Focus.Item >= static_cast<std::int64_t>(items.size())) {
        return;
    }
    const Area& ring = items[static_cast<std::size_t>(g.Focus.Item)].Ring;
    if (ring.Width <= 0) {
        return;
    }
    MakeRingSprites(g);
    // Each band of the ring lies as far out as at 1080p times the overlay's scale.
    const auto out = [&g](std::int64_t pixels) { return Scaled(g, pixels); };
    DrawFrame(g, SpriteFocusEdge, ring, out(RingWidth), 255);
    DrawFrame(g, SpriteFocusGlow, Grown(ring, out(1)), out(RingWidth - 1) - out(1), 255);
    std::int64_t step = RingWidth;
    for (const std::int64_t intensity : HaloSteps) {
        DrawFrame(g, SpriteFocusGlow, Grown(ring, out(step)), out(step + 1) - out(step), intensity);
        ++step;
    }
}

void ShowFocus(GameState& g)
{
    Show(g);
}

void TakeFocusKey(GameState& g, int key)
{
    FocusKey(g, key);
}

} // namespace glimmer
