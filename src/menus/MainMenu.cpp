// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menus/MainMenu.h"

#include "game/Board.h"
#include "menus/Panel.h"
#include "menus/Settings.h"
#include "platform/Platform.h"
#include "presentation/Sprites.h"
#include "state/GameState.h"

namespace glimmer {

namespace {

constexpr std::int64_t EntryHeight = 80;

void DrawEntry(GameState& g, int entry)
{
    const Button& b = g.Buttons[static_cast<std::size_t>(entry)];
    g.P.sprite_draw(static_cast<int>(b.Sprite), b.X, b.Y);
}

} // namespace

void DrawMenuOverlay(GameState& g)
{
    DrawPanel(g);
    DrawEntry(g, 0);
    DrawCentred(g, g.GameStarted != 0 ? SpriteContinue : SpriteContinueGrey, PanelCorner(g).My + 230);
    DrawEntry(g, 2);
    DrawEntry(g, 3);
    DrawEntry(g, 4);
}

void MenuClick(GameState& g, std::int64_t x, std::int64_t y)
{
    const Button* hit = nullptr;
    for (int entry = 0; entry <= 4 && hit == nullptr; ++entry) {
        if (ButtonHit(g.Buttons[static_cast<std::size_t>(entry)], x, y, EntryHeight)) {
            hit = &g.Buttons[static_cast<std::size_t>(entry)];
        }
    }
    if (hit == nullptr) {
        return;
    }
    FullScreenPause(g);
    switch (hit->Sprite) {
    case SpriteStart:
        if (g.GameStarted != 0) {
            g.Scene = SceneStartQuestion;
        } else {
            DealNewGame(g);
        }
        break;
    case SpriteContinue:
        if (g.GameStarted == 1) {
            g.Scene = SceneBoard;
        }
        break;
    case SpriteSettings:
        OpenSettings(g);
        break;
    case SpriteCredits:
        g.Scene = SceneCredits;
        break;
    case SpriteQuit:
        g.Scene = SceneQuitQuestion;
        break;
    default:
        break;
    }
}

} // namespace glimmer
