// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Scenes.h"

#include "game/BoardDrawing.h"
#include "game/Snow.h"
#include "game/Turns.h"
#include "menus/CreditsScreen.h"
#include "menus/MainMenu.h"
#include "menus/Panel.h"
#include "menus/Questions.h"
#include "menus/Settings.h"
#include "platform/Platform.h"
#include "presentation/Sprites.h"
#include "shell/KeyboardFocus.h"
#include "state/GameState.h"

namespace glimmer {

void DrawScene(GameState& g)
{
    switch (g.Scene) {
    case SceneStudioLogo:
        g.P.sprite_draw(SpriteStudioLogo, 0, 0);
        return;
    case SceneGameLogo:
        g.P.sprite_draw(SpriteGameLogo, 0, 0);
        return;
    default:
        break;
    }
    g.P.sprite_draw(SpriteBackground, 0, 0);
    StepSnow(g);
    DrawBoard(g);
    switch (g.Scene) {
    case SceneMenu:
        DrawMenuOverlay(g);
        break;
    case SceneStartQuestion:
    case SceneQuitQuestion:
        DrawQuestionOverlay(g);
        break;
    case SceneSettings:
        DrawSettingsOverlay(g);
        break;
    case SceneCredits:
        DrawCreditsOverlay(g);
        break;
    case SceneWellDone:
        DrawWellDone(g);
        break;
    default:
        break;
    }
    DrawFocusRing(g);
}

void LeftClick(GameState& g, std::int64_t x, std::int64_t y)
{
    switch (g.Scene) {
    case SceneBoard:
        BoardClick(g, x, y);
        break;
    case SceneMenu:
        MenuClick(g, x, y);
        break;
    case SceneStartQuestion:
    case SceneQuitQuestion:
        QuestionClick(g, x, y);
        break;
    case SceneSettings:
        SettingsClick(g, x, y);
        break;
    case SceneCredits:
        CreditsClick(g, x, y);
        break;
    case SceneWellDone:
        FullScreenPause(g);
        g.Scene = SceneMenu;
        break;
    default:
        break;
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
    switch (g.Scene) {
    case SceneStudioLogo:
        g.Scene = SceneGameLogo;
        g.FrameCounter = 0;
        break;
    case SceneGameLogo:
        g.Scene = SceneMenu;
        g.FrameCounter = 0;
        break;
    case SceneMenu:
        g.QuitRequested = 1;
        break;
    default:
        g.Scene = SceneMenu;
        break;
    }
}

} // namespace glimmer
