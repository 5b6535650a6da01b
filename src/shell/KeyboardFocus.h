#pragma once
// Play without a mouse: the arrow keys move a focus over what the scene offers
// to click, and Return clicks the focused item where a left click would, through
// the scene's own click handler. The focus is drawn as a ring from the first
// arrow key on, until the pointer moves.

#include <cstdint>

namespace glimmer {

struct GameState;

struct KeyboardFocus {
    bool Shown = false;
    // The scene whose items Item counts; in another scene the focus starts afresh.
    std::int64_t Scene = -1;
    std::int64_t Item = 0;
    // The board keeps its cell, row * 8 + column, while the player is away from it.
    std::int64_t BoardCell = 0;
    // The pointer when last looked at, to hide the ring once it moves.
    std::int64_t PointerX = 0;
    std::int64_t PointerY = 0;
};

// The arrows, Home, End, Return and keypad Enter of this pass.
void FocusKeys(GameState& g);
// The ring around the focused item while it is shown, over the scene.
void DrawFocusRing(GameState& g);

} // namespace glimmer
