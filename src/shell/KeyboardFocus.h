// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Play without a mouse: the arrow keys move a focus over the items the scene
// lists (shell/SceneTable), and Return clicks the focused item where a left
// click would, through the scene's own click handling. The focus is drawn as a
// ring from the first arrow key on, until the pointer moves.

namespace glimmer {

struct GameState;

// The arrows, Home, End, Return and keypad Enter of this pass.
void FocusKeys(GameState& g);
// The ring around the focused item while it is shown, over the scene.
void DrawFocusRing(GameState& g);
// For other devices that drive the focus (a game controller): the ring shows
// from now on, until the pointer moves.
void ShowFocus(GameState& g);
// One of the keys FocusKeys reads (an arrow, Home, End or Return), taken as
// the keyboard's own.
void TakeFocusKey(GameState& g, int key);

} // namespace glimmer
