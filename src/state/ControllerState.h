// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game keeps of the game controllers from one pass to the next.

#include <array>
#include <cstdint>

namespace glimmer {

struct ControllerState {
    // Passes since each way (up, down, left, right) was pressed, while it is
    // held on; -1 once it is let go.
    std::array<std::int64_t, 4> HeldFor{-1, -1, -1, -1};
    // The arrow key the left stick stands for, 0 while it rests.
    int Stick = 0;
};

} // namespace glimmer
