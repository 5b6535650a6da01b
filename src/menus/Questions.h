// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two yes-or-no questions: before dealing anew, and before quitting.

#include "menus/SceneItems.h"

#include <cstdint>
#include <vector>

namespace glimmer {

struct GameState;

void DrawQuestionOverlay(GameState& g);
// YES deals anew, NO goes back to the menu.
std::vector<SceneItem> StartQuestionItems(GameState& g);
// YES quits, NO goes back to the menu.
std::vector<SceneItem> QuitQuestionItems(GameState& g);
// Both questions start on NO.
std::int64_t QuestionStartItem(const GameState& g);

} // namespace glimmer
