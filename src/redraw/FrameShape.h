// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a frame's draw list is made of: a whole-screen overlay over the board,
// or one opaque picture with little over it.

#include "redraw/Damage.h"
#include "redraw/Draw.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace glimmer {

// Where the overlay starts: the last draw that spans the whole screen without
// hiding it. 0 when there is none.
template <typename Handle>
std::size_t OverlayStart(const std::vector<Draw<Handle>>& draws, const Box& screen)
{
    for (std::size_t i = draws.size(); i-- > 1;) {
        if (Intersection(Footprint(draws[i]), screen) == screen && Intersection(Cover(draws[i]), screen) != screen)
            return i;
    }
    return 0;
}

// One opaque picture over the whole screen with little over it (a splash)
// costs the same drawn straight onto the back buffer as copied from a kept
// picture, and then needs no screen-sized texture at all.
template <typename Handle>
bool IsSplash(const std::vector<Draw<Handle>>& draws, const Box& screen)
{
    // What lies over the picture covers at most one of this many parts of the screen.
    constexpr std::int64_t ScreenParts = 16;
    if (draws.empty() || Intersection(Cover(draws.front()), screen) != screen)
        return false;
    std::int64_t over = 0;
    for (std::size_t i = 1; i < draws.size(); ++i)
        over += Intersection(Footprint(draws[i]), screen).Area();
    return over * ScreenParts <= screen.Area();
}

} // namespace glimmer
