// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shapes and colours shared by the picture families.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace artgen {

struct Rgb {
    double r, g, b;
};

// A colour from 0xRRGGBB.
Rgb Hex(std::uint32_t rgb);
// Linear mix: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1.0);

// The panel colour behind every text sprite: RGB 191,4,0 exactly.
inline constexpr std::uint32_t kTextBack = 0xBF0400;
inline constexpr Rgb kGold{0.98, 0.80, 0.36};
inline constexpr Rgb kDeepGold{0.72, 0.48, 0.12};
inline constexpr Rgb kSnow{0.97, 0.98, 1.0};

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A star with the given points, outer and inner radius, first point straight up.
void StarPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner);
// A six-armed snowflake of strokes, in the current source, arm length r.
void StrokeSnowflake(cairo_t* cr, double cx, double cy, double r, double lineWidth);
// A four-pointed twinkle: a soft cross of light.
void PaintSparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// A holly sprig: two leaves and three berries, leaves pointing at the angle (radians).
void PaintHolly(cairo_t* cr, double cx, double cy, double size, double angle);
// A vertical gradient from top to bottom colour over [y0, y1].
cairo_pattern_t* VerticalGradient(double y0, double y1, Rgb top, Rgb bottom);

} // namespace artgen
