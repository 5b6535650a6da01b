// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Scenes.h"

#include "game/BoardDrawing.h"
#include "game/PictureDeck.h"
#include "game/Scoreboard.h"
#include "game/Snow.h"
#include "menus/SceneItems.h"
#include "platform/Facilities.h"
#include "presentation/Sprites.h"
#include "shell/KeyboardFocus.h"
#include "shell/SceneTable.h"
#include "state/GameState.h"

namespace glimmer {

void DrawScene(GameState& g)
{
    const SceneBehaviour& scene = BehaviourOf(g.Scene);
    if (scene.Picture != NoPicture) {
        g.Sprites.sprite_draw(scene.Picture, 0, 0);
        return;
    }
    g.Sprites.sprite_draw(SpriteBackground, 0, 0);
    StepSnow(g);
    DrawBoard(g);
    DrawScoreboard(g);
    if (scene.Overlay != nullptr) {
        scene.Overlay(g);
    }
    DrawPicturesNote(g);
    DrawFocusRing(g);
}

void LeftClick(GameState& g, std::int64_t x, std::int64_t y)
{
    const SceneBehaviour& scene = BehaviourOf(g.Scene);
    if (scene.Click != nullptr) {
        scene.Click(g, x, y);
    } else if (scene.Items != nullptr) {
        ClickItems(g, scene.Items, x, y);
    }
}

void RightClick(GameState& g)
{
    if (g.Scene == SceneBoard) {
        g.Scene = SceneMenu;
    }
}

void EscapeKey(GameState& g)
{
    BehaviourOf(g.Scene).Escape(g);
}

} // namespace glimmer
