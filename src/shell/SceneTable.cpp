// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SceneTable.h"

#include "game/BoardDrawing.h"
#include "game/Turns.h"
#include "menus/CreditsScreen.h"
#include "menus/MainMenu.h"
#include "menus/Questions.h"
#include "menus/Settings.h"
#include "presentation/Sprites.h"
#include "shell/BoardScene.h"
#include "state/GameState.h"

namespace glimmer {

namespace {

void SkipStudioLogo(GameState& g)
{
    g.Scene = SceneGameLogo;
    g.FrameCounter = 0;
}

void SkipGameLogo(GameState& g)
{
    g.Scene = SceneMenu;
    g.FrameCounter = 0;
}

void QuitFromMenu(GameState& g)
{
    g.QuitRequested = 1;
}

void EscapeToMenu(GameState& g)
{
    g.Scene = SceneMenu;
}

constexpr SceneBehaviour Behaviours[] = {
    {.Scene = SceneStudioLogo, .Picture = SpriteStudioLogo, .Escape = SkipStudioLogo},
    {.Scene = SceneGameLogo, .Picture = SpriteGameLogo, .Escape = SkipGameLogo},
    {.Scene = SceneBoard,
     .Click = BoardClick,
     .Escape = EscapeToMenu,
     .Items = BoardItems,
     .StartItem = BoardStartItem,
     .FocusMoved = RememberBoardCell},
    {.Scene = SceneMenu,
     .Overlay = DrawMenuOverlay,
     .Escape = QuitFromMenu,
     .Items = MenuItems,
     .StartItem = MenuStartItem},
    {.Scene = SceneStartQuestion,
     .Overlay = DrawQuestionOverlay,
     .Escape = EscapeToMenu,
     .Items = StartQuestionItems,
     .StartItem = QuestionStartItem},
    {.Scene = SceneSettings,
     .Overlay = DrawSettingsOverlay,
     .Click = SettingsClick,
     .Escape = EscapeToMenu,
     .Items = SettingsItems},
    {.Scene = SceneCredits, .Overlay = DrawCreditsOverlay, .Escape = EscapeToMenu, .Items = CreditsItems},
    {.Scene = SceneQuitQuestion,
     .Overlay = DrawQuestionOverlay,
     .Escape = EscapeToMenu,
     .Items = QuitQuestionItems,
     .StartItem = QuestionStartItem},
    {.Scene = SceneWellDone,
     .Overlay = DrawWellDone,
     .Click = WellDoneClick,
     .Escape = EscapeToMenu,
     .Items = WellDoneItems},
};

// A scene without a row draws the board alone and takes nothing but Escape.
constexpr SceneBehaviour Elsewhere{.Escape = EscapeToMenu};

} // namespace

const SceneBehaviour& BehaviourOf(std::int64_t scene)
{
    for (const SceneBehaviour& behaviour : Behaviours) {
        if (behaviour.Scene == scene) {
            return behaviour;
        }
    }
    return Elsewhere;
}

} // namespace glimmer
