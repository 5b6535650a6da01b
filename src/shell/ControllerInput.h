// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Play from the couch: a game controller drives what the keyboard drives. The
// d-pad and the left stick move the focus as the arrow keys do, again and
// again while held; A acts as Return, and skips a splash; B and Start go back
// as Escape does, except that nothing quits from the menu, where a controller
// player would hit it by accident. The ring shows from the first press on.

namespace glimmer {

struct GameState;

// The controllers' presses of this pass, after the keys.
void ReadController(GameState& g);

} // namespace glimmer
