// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the keyboard's focus stands over the items of a scene.

#include <cstdint>

namespace glimmer {

struct KeyboardFocus {
    bool Shown = false;
    // The scene whose items Item counts; in another scene the focus starts afresh.
    std::int64_t Scene = -1;
    std::int64_t Item = 0;
    // The board keeps its item, counted row by row over the cells in play, while the player is away from it.
    std::int64_t BoardCell = 0;
    // The pointer when last looked at, to hide the ring once it moves.
    std::int64_t PointerX = 0;
    std::int64_t PointerY = 0;
};

} // namespace glimmer
