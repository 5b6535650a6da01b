// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menus/Questions.h"

#include "game/Board.h"
#include "menus/Panel.h"
#include "platform/Platform.h"
#include "presentation/Sprites.h"
#include "state/GameState.h"

namespace glimmer {

namespace {

constexpr std::int64_t ButtonHeight = 40;

const Button& Yes(const GameState& g)
{
    return g.Buttons[6];
}

const Button& No(const GameState& g)
{
    return g.Buttons[7];
}

} // namespace

void DrawQuestionOverlay(GameState& g)
{
    const bool start = g.Scene == SceneStartQuestion;
    DrawPanel(g);
    DrawTitle(g, start ? SpriteStart : SpriteQuit);
    DrawCentred(g, start ? SpriteStartQuestion : SpriteQuitQuestion, PanelCorner(g).My + 220);
    g.P.sprite_draw(SpriteYes, Yes(g).X, Yes(g).Y);
    g.P.sprite_draw(SpriteNo, No(g).X, No(g).Y);
}

void QuestionClick(GameState& g, std::int64_t x, std::int64_t y)
{
    if (ButtonHit(Yes(g), x, y, ButtonHeight)) {
        if (g.Scene == SceneStartQuestion) {
            DealNewGame(g);
            FullScreenPause(g);
        } else {
            g.QuitRequested = 1;
        }
    } else if (ButtonHit(No(g), x, y, ButtonHeight)) {
        FullScreenPause(g);
        g.Scene = SceneMenu;
    }
}

} // namespace glimmer
