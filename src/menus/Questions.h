// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two yes-or-no questions: before dealing anew, and before quitting.

#include <cstdint>

namespace glimmer {

struct GameState;

void DrawQuestionOverlay(GameState& g);
void QuestionClick(GameState& g, std::int64_t x, std::int64_t y);

} // namespace glimmer
