// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Draws for the redraw tests: pictures are told apart by a number, and the
// screen is a small one.

#include "redraw/Draw.h"

namespace glimmer::testing {

using TestDraw = Draw<int>;

inline const Box TestScreen{0, 0, 64, 48};

// The whole of a picture of the size, every texel opaque, drawn at (x, y).
inline TestDraw Solid(int picture, int x, int y, int width, int height, BlendMode blend = BlendMode::Copy)
{
    TestDraw draw;
    draw.Picture = picture;
    draw.OpaqueTexels = Box{0, 0, width, height};
    draw.Source = Rect{0, 0, width, height};
    draw.Target = Rect{x, y, width, height};
    draw.Blend = blend;
    return draw;
}

// The same picture with no texel known opaque, blended over what is under it.
inline TestDraw SeeThrough(int picture, int x, int y, int width, int height)
{
    TestDraw draw = Solid(picture, x, y, width, height, BlendMode::Over);
    draw.OpaqueTexels = Box{};
    return draw;
}

} // namespace glimmer::testing
