// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menus/MainMenu.h"

#include "game/Board.h"
#include "menus/Panel.h"
#include "menus/Settings.h"
#include "platform/Facilities.h"
#include "presentation/Sprites.h"
#include "presentation/TextSprites.h"
#include "state/GameState.h"

namespace glimmer {

namespace {

void DrawEntry(GameState& g, ButtonEntry entry)
{
    const Button& b = g.Buttons[entry];
    g.Sprites.sprite_draw(static_cast<int>(b.Sprite), b.X, b.Y);
}

AfterClick Start(GameState& g)
{
    FullScreenPause(g);
    if (g.GameStarted != 0) {
        g.Scene = SceneStartQuestion;
    } else {
        DealNewGame(g);
    }
    return AfterClick::Stop;
}

AfterClick Continue(GameState& g)
{
    FullScreenPause(g);
    if (g.GameStarted == 1) {
        g.Scene = SceneBoard;
    }
    return AfterClick::Stop;
}

AfterClick Settings(GameState& g)
{
    FullScreenPause(g);
    OpenSettings(g);
    return AfterClick::Stop;
}

AfterClick Credits(GameState& g)
{
    FullScreenPause(g);
    g.Scene = SceneCredits;
    return AfterClick::Stop;
}

AfterClick Quit(GameState& g)
{
    FullScreenPause(g);
    g.Scene = SceneQuitQuestion;
    return AfterClick::Stop;
}

struct MenuEntry {
    ButtonEntry Entry;
    ClickAction Act;
};

// Top to bottom; an entry's item is its place in this list.
constexpr MenuEntry Entries[] = {
    {EntryStart, Start},     {EntryContinue, Continue}, {EntrySettings, Settings},
    {EntryCredits, Credits}, {EntryQuit, Quit},
};

constexpr std::int64_t ItemOf(ButtonEntry entry)
{
    std::int64_t item = 0;
    while (Entries[item].Entry != entry) {
        ++item;
    }
    return item;
}

} // namespace

void DrawMenuOverlay(GameState& g)
{
    DrawPanel(g);
    DrawEntry(g, EntryStart);
    DrawCentred(g, g.GameStarted != 0 ? SpriteContinue : SpriteContinueGrey, PanelY(g, MenuEntryY[EntryContinue]));
    DrawEntry(g, EntrySettings);
    DrawEntry(g, EntryCredits);
    DrawEntry(g, EntryQuit);
}

std::vector<SceneItem> MenuItems(GameState& g)
{
    std::vector<SceneItem> items;
    for (const MenuEntry& e : Entries) {
        const auto row = static_cast<std::int64_t>(items.size());
        items.push_back(TextItem(g, e.Entry, MenuEntryImage.Height, e.Act, 0, row));
    }
    return items;
}

std::int64_t MenuStartItem(const GameState& g)
{
    return ItemOf(g.GameStarted != 0 ? EntryContinue : EntryStart);
}

} // namespace glimmer
