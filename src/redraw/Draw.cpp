// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "redraw/Draw.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace glimmer {

namespace {

int Saturate(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

} // namespace

Box Footprint(const DrawShape& draw)
{
    const Rect& t = draw.Target;
    return Box{t.X, t.Y, Saturate(std::int64_t{t.X} + t.Width), Saturate(std::int64_t{t.Y} + t.Height)};
}

Box Cover(const DrawShape& draw)
{
    if (draw.Blend != BlendMode::Over)
        return Footprint(draw);
    const Rect& source = draw.Source;
    const Rect& target = draw.Target;
    Box texels =
        Intersection(draw.OpaqueTexels, Box{source.X, source.Y, source.X + source.Width, source.Y + source.Height});
    if (draw.Alpha != 255 || texels.Empty())
        return {};
    const bool scaled = source.Width != target.Width || source.Height != target.Height;
    if (scaled) // smooth filtering mixes in the next texel
        texels = Box{texels.Left + 1, texels.Top + 1, texels.Right - 1, texels.Bottom - 1};
    const double xScale = static_cast<double>(target.Width) / source.Width;
    const double yScale = static_cast<double>(target.Height) / source.Height;
    // Rounded inwards: only pixels wholly inside count.
    return Box{Saturate(target.X + static_cast<std::int64_t>(std::ceil((texels.Left - source.X) * xScale))),
               Saturate(target.Y + static_cast<std::int64_t>(std::ceil((texels.Top - source.Y) * yScale))),
               Saturate(target.X + static_cast<std::int64_t>(std::floor((texels.Right - source.X) * xScale))),
               Saturate(target.Y + static_cast<std::int64_t>(std::floor((texels.Bottom - source.Y) * yScale)))};
}

std::uint8_t ScaledAlpha(std::uint8_t colourAlpha, std::uint8_t drawAlpha)
{
    return static_cast<std::uint8_t>((colourAlpha * drawAlpha + 127) / 255);
}

int BlackVeil(const DrawShape& veil)
{
    const std::optional<Rgba>& colour = veil.SingleColour;
    if (!colour || colour->R != 0 || colour->G != 0 || colour->B != 0 || veil.Blend != BlendMode::Over)
        return -1;
    return ScaledAlpha(colour->A, veil.Alpha);
}

} // namespace glimmer
