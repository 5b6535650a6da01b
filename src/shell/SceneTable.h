// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What each scene draws, what a click and Escape mean in it, and what the
// arrow keys reach there: one row a scene, read by shell/Scenes and
// shell/KeyboardFocus.

#include "menus/SceneItems.h"

#include <cstdint>

namespace glimmer {

struct GameState;

constexpr int NoPicture = -1;

struct SceneBehaviour {
    std::int64_t Scene = -1;
    // A splash shows its picture alone; the other scenes draw over the board.
    int Picture = NoPicture;
    // Drawn over the board, under the focus ring; null: the board alone.
    void (*Overlay)(GameState& g) = nullptr;
    // A left click; null: the items' controls under the pointer take it.
    void (*Click)(GameState& g, std::int64_t x, std::int64_t y) = nullptr;
    void (*Escape)(GameState& g) = nullptr;
    // What the arrow keys reach; null: nothing.
    ItemList Items = nullptr;
    // The item the focus starts on when the scene is entered; null: the first.
    std::int64_t (*StartItem)(const GameState& g) = nullptr;
    // Told where a key moved the focus, by a scene that keeps it between visits.
    void (*FocusMoved)(GameState& g, std::int64_t item) = nullptr;
};

const SceneBehaviour& BehaviourOf(std::int64_t scene);

} // namespace glimmer
