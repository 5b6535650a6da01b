// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/KeyboardFocus.h"

#include "menus/Panel.h"
#include "platform/Platform.h"
#include "presentation/Sprites.h"
#include "presentation/TextSprites.h"
#include "shell/Scenes.h"
#include "state/GameState.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace glimmer {

namespace {

struct Area {
    std::int64_t X = 0;
    std::int64_t Y = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};

// One thing the focus can stand on. Return clicks the middle of Hit (nothing
// when it is empty); the ring goes round Ring; Column and Row place it for the
// arrow keys; a settings row with arrows has their entries, which Left and
// Right click.
struct FocusItem {
    Area Hit;
    Area Ring;
    std::int64_t Column = 0;
    std::int64_t Row = 0;
    int LeftEntry = -1;
    int RightEntry = -1;
};

// The ring: a light band between two dark lines, just outside the item: the top
// row of cards lies only 5 pixels below the edge of the screen.
constexpr std::int64_t RingWidth = 5;
constexpr Colour RingEdge = MakeColour(16, 24, 56);
constexpr Colour RingGlow = MakeColour(255, 214, 90);
// A soft glow fades out around the ring, one pixel a step; it stays within the 10 pixels between cards.
constexpr std::int64_t HaloSteps[] = {120, 70, 30};
constexpr std::int64_t TextRoom = 6;

Area EntryArea(const GameState& g, int entry, std::int64_t height)
{
    const Button& b = g.Buttons[static_cast<std::size_t>(entry)];
    return {b.X, b.Y, b.Width, height};
}

// A text entry: its sprite is cut to the text's width, so the ring keeps some room beside the letters.
FocusItem Entry(const GameState& g, int entry, std::int64_t height, std::int64_t column, std::int64_t row)
{
    const Area area = EntryArea(g, entry, height);
    return {area, {area.X - TextRoom, area.Y, area.Width + 2 * TextRoom, area.Height}, column, row};
}

std::vector<FocusItem> BoardItems(const GameState& g)
{
    std::vector<FocusItem> items;
    for (int row = 0; row < BoardRows; ++row) {
        for (int column = 0; column < BoardColumns; ++column) {
            const BoardCell& cell = g.Board[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            const Area card{cell.X, cell.Y, g.CardSize, g.CardSize};
            items.push_back({card, card, column, row});
        }
    }
    return items;
}

// A settings row with arrows: from the left arrow's area to as far past the right arrow's
// picture, as high as the strip between them.
FocusItem ArrowRow(GameState& g, int left, int right, std::int64_t rowY, std::int64_t row)
{
    const PanelOrigin o = PanelCorner(g);
    const std::int64_t end = o.Mx + RightArrowX + 10 + g.P.image_width(ImageRight);
    return {{}, {o.Mx + LeftArrowX, o.My + rowY, end - o.Mx - LeftArrowX, 30}, 0, row, left, right};
}

// Language, music, display kind, window size, then OK and CANCEL side by side.
std::vector<FocusItem> SettingsItems(GameState& g)
{
    const PanelOrigin o = PanelCorner(g);
    const Area box{o.Mx + LeftArrowX + 5, o.My + MusicRowY + 5, g.P.sprite_width(SpriteBox),
                   g.P.sprite_height(SpriteBox)};
    return {
        ArrowRow(g, 8, 9, LanguageRowY, 0),
        {EntryArea(g, 10, 20), box, 0, 1},
        ArrowRow(g, 11, 12, DisplayRowY, 2),
        ArrowRow(g, 13, 14, SizeRowY, 3),
        Entry(g, 15, 40, 0, 4),
        Entry(g, 16, 40, 1, 4),
    };
}

std::vector<FocusItem> FocusItems(GameState& g)
{
    switch (g.Scene) {
    case SceneBoard:
        return BoardItems(g);
    case SceneMenu: {
        std::vector<FocusItem> items;
        for (int entry = 0; entry <= 4; ++entry) {
            items.push_back(Entry(g, entry, 80, 0, entry));
        }
        return items;
    }
    case SceneStartQuestion:
    case SceneQuitQuestion:
        return {Entry(g, 6, 40, 0, 0), Entry(g, 7, 40, 1, 0)};
    case SceneSettings:
        return SettingsItems(g);
    case SceneCredits:
        return {Entry(g, 5, 40, 0, 0)};
    case SceneWellDone:
        // A click anywhere leaves the picture; nothing to ring.
        return {{{0, 0, g.ScreenWidth, g.ScreenHeight}, {}, 0, 0}};
    default:
        return {};
    }
}

std::int64_t StartItem(const GameState& g)
{
    switch (g.Scene) {
    case SceneBoard:
        return g.Focus.BoardCell;
    case SceneMenu:
        return g.GameStarted != 0 ? 1 : 0;
    case SceneStartQuestion:
    case SceneQuitQuestion:
        return 1;
    default:
        return 0;
    }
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
    if (g.Scene == SceneBoard) {
        g.Focus.BoardCell = item;
    }
}

// The item of the row nearest to the column, or -1 when the row has none.
std::int64_t NearestInRow(const std::vector<FocusItem>& items, std::int64_t row, std::int64_t column)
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
std::int64_t Beside(const std::vector<FocusItem>& items, const FocusItem& from, std::int64_t step)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].Row == from.Row && items[i].Column == from.Column + step) {
            return static_cast<std::int64_t>(i);
        }
    }
    return -1;
}

void Sideways(GameState& g, const std::vector<FocusItem>& items, std::int64_t step)
{
    const FocusItem& from = items[static_cast<std::size_t>(g.Focus.Item)];
    const int arrow = step < 0 ? from.LeftEntry : from.RightEntry;
    if (arrow >= 0) {
        ClickMiddle(g, EntryArea(g, arrow, 20));
        return;
    }
    const std::int64_t next = Beside(items, from, step);
    if (next >= 0) {
        MoveTo(g, next);
    }
}

void Vertical(GameState& g, const std::vector<FocusItem>& items, std::int64_t step)
{
    const FocusItem& from = items[static_cast<std::size_t>(g.Focus.Item)];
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
    if (g.GameScreen == 0) {
        return {g.P.mouse_x(), g.P.mouse_y()};
    }
    return {g.P.window_mouse_x(), g.P.window_mouse_y()};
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
    const std::vector<FocusItem> items = FocusItems(g);
    if (items.empty()) {
        return;
    }
    const std::int64_t last = static_cast<std::int64_t>(items.size()) - 1;
    g.Focus.Item = std::clamp<std::int64_t>(g.Focus.Item, 0, last);
    if (key == KeyReturn) {
        const Area& hit = items[static_cast<std::size_t>(g.Focus.Item)].Hit;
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
    Platform& p = g.P;
    for (const auto& [sprite, colour] : {std::pair{SpriteFocusEdge, RingEdge}, std::pair{SpriteFocusGlow, RingGlow}}) {
        if (p.sprite_width(sprite) > 0 || !p.sprite_create(sprite, 1, 1, true)) {
            continue;
        }
        if (p.sprite_begin_drawing(sprite)) {
            p.draw_box(0, 0, 1, 1, colour);
            p.drawing_end();
        }
    }
}

// A frame of the given thickness just outside the area.
void DrawFrame(GameState& g, int sprite, const Area& a, std::int64_t thickness, std::int64_t intensity)
{
    Platform& p = g.P;
    const std::int64_t outerWidth = a.Width + 2 * thickness;
    p.sprite_zoom(sprite, outerWidth, thickness);
    p.sprite_draw_blended(sprite, a.X - thickness, a.Y - thickness, intensity);
    p.sprite_draw_blended(sprite, a.X - thickness, a.Y + a.Height, intensity);
    p.sprite_zoom(sprite, thickness, a.Height);
    p.sprite_draw_blended(sprite, a.X - thickness, a.Y, intensity);
    p.sprite_draw_blended(sprite, a.X + a.Width, a.Y, intensity);
}

Area Grown(const Area& a, std::int64_t by)
{
    return {a.X - by, a.Y - by, a.Width + 2 * by, a.Height + 2 * by};
}

} // namespace

void FocusKeys(GameState& g)
{
    Platform& p = g.P;
    if (g.Focus.Shown) {
        HideWhenPointerMoved(g);
    }
    // Every key is read in every pass; Return comes last, after any move.
    std::vector<int> pressed;
    for (const int key : {KeyHome, KeyEnd, KeyUp, KeyDown, KeyLeft, KeyRight}) {
        if (p.key_released(key)) {
            pressed.push_back(key);
        }
    }
    const bool enter = p.key_released(KeyReturn);
    const bool keypadEnter = p.key_released(KeyKeypadEnter);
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
    const std::vector<FocusItem> items = FocusItems(g);
    if (g.Focus.Item < 0 || g.Focus.Item >= static_cast<std::int64_t>(items.size())) {
        return;
    }
    const Area& ring = items[static_cast<std::size_t>(g.Focus.Item)].Ring;
    if (ring.Width <= 0) {
        return;
    }
    MakeRingSprites(g);
    DrawFrame(g, SpriteFocusEdge, ring, RingWidth, 255);
    DrawFrame(g, SpriteFocusGlow, Grown(ring, 1), RingWidth - 2, 255);
    std::int64_t step = RingWidth;
    for (const std::int64_t intensity : HaloSteps) {
        DrawFrame(g, SpriteFocusGlow, Grown(ring, step++), 1, intensity);
    }
}

} // namespace glimmer
