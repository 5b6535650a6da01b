// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menus/Questions.h"

#include "game/Board.h"
#include "i18n/ReadingDirection.h"
#include "menus/Panel.h"
#include "platform/Facilities.h"
#include "presentation/Sprites.h"
#include "presentation/TextSprites.h"
#include "state/GameState.h"

namespace glimmer {

namespace {

// The question's text, between the title and the answers.
constexpr std::int64_t QuestionY = 220;
// YES and NO, in this order; YES stands where reading starts.
constexpr std::int64_t YesItem = 0;
constexpr std::int64_t NoItem = 1;

AfterClick DealAnew(GameState& g)
{
    DealNewGame(g);
    FullScreenPause(g);
    return AfterClick::Stop;
}

AfterClick QuitGame(GameState& g)
{
    g.QuitRequested = 1;
    return AfterClick::Stop;
}

std::vector<SceneItem> Answers(GameState& g, ClickAction yes)
{
    const std::int64_t yesColumn = ReadsRightToLeft(g) ? 1 : 0;
    return {TextItem(g, EntryYes, ButtonImage.Height, yes, yesColumn, 0),
            TextItem(g, EntryNo, ButtonImage.Height, BackToMenu, 1 - yesColumn, 0)};
}

} // namespace

void DrawQuestionOverlay(GameState& g)
{
    const bool start = g.Scene == SceneStartQuestion;
    const Button& yes = g.Buttons[EntryYes];
    const Button& no = g.Buttons[EntryNo];
    DrawPanel(g);
    DrawTitle(g, start ? SpriteStart : SpriteQuit);
    DrawCentred(g, start ? SpriteStartQuestion : SpriteQuitQuestion, PanelY(g, QuestionY));
    g.Sprites.sprite_draw(SpriteYes, yes.X, yes.Y);
    g.Sprites.sprite_draw(SpriteNo, no.X, no.Y);
}

std::vector<SceneItem> StartQuestionItems(GameState& g)
{
    return Answers(g, DealAnew);
}

std::vector<SceneItem> QuitQuestionItems(GameState& g)
{
    return Answers(g, QuitGame);
}

std::int64_t QuestionStartItem(const GameState&)
{
    return NoItem;
}

} // namespace glimmer
