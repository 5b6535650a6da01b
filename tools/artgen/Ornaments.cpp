// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ornaments.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace artgen {

// Turns colours, outlines and small decorations into cairo calls, with no state beyond the context
// it is given. Colours arrive as 0xRRGGBB and become fractions, 0x80 giving 128 / 255 or about
// 0.502, and the painters below build on these same colour helpers. RoundedRect and StarPath
// merely add an outline, which the caller then fills or strokes. The snowflake, sparkle and holly
// paint at once and restore the context's settings, but they consume the current path, so it
// should be empty when they are called.
Rgb Hex(std::uint32_t rgb)
{
    return {static_cast<double>((rgb >> 16) & 0xFF) / 255.0, static_cast<double>((rgb >> 8) & 0xFF) / 255.0,
            static_cast<double>(rgb & 0xFF) / 255.0};
}

Rgb Mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The channels are passed as they are, not multiplied by alpha; cairo does that itself.
void SetColour(cairo_t* cr, Rgb c, double alpha)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void AddStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    constexpr double kPi = std::numbers::pi;
    // Without a new sub-path, cairo would draw a line from the previous point to the first arc.
    // The arcs run clockwise and cairo joins them with the straight sides, so radius must not
    // exceed half the shorter side.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner)
{
    constexpr double kPi = std::numbers::pi;
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // Starts at the top and steps by half a point's angle, 36 degrees for five points,
        // switching between tip and inner corner.
        const double angle = -kPi / 2 + kPi * i / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

// Draws in the colour already set on the context.
void StrokeSnowflake(cairo_t* cr, double cx, double cy, double r, double lineWidth)
{
    constexpr double kPi = std::numbers::pi;
    cairo_save(cr);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_translate(cr, cx, cy);
    for (int arm = 0; arm < 6; ++arm) {
        cairo_save(cr);
        cairo_rotate(cr, kPi / 3 * arm);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -r);
        // Two pairs of twigs, the lower longer than the upper. The factors 0.8 and 0.6 form a
        // right triangle with a long side of 1, so a twig is exactly branch long: with r = 104 the
        // lower ones are about 33.
        for (double at : {0.45, 0.7}) {
            const double branch = r * (at < 0.5 ? 0.32 : 0.22);
            cairo_move_to(cr, 0, -r * at);
            cairo_line_to(cr, -branch * 0.8, -r * at - branch * 0.6);
            cairo_move_to(cr, 0, -r * at);
            cairo_line_to(cr, branch * 0.8, -r * at - branch * 0.6);
        }
        cairo_restore(cr);
    }
    // The path outlives the restores in the loop, so one stroke draws all six arms and a
    // half-clear colour does not build up at the centre.
    cairo_stroke(cr);
    cairo_restore(cr);
}

void PaintSparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha)
{
    cairo_save(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 0.6);
    AddStop(glow, 0, c, alpha * 0.8);
    AddStop(glow, 1, c, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // Thin four-pointed star: concave sides.
    const double w = r * 0.12;
    cairo_move_to(cr, cx, cy - r);
    // Both control points sit close to the centre, 0.12 of r along each axis, which pulls the side
    // inwards and leaves thin points.
    cairo_curve_to(cr, cx + w, cy - w, cx + w, cy - w, cx + r, cy);
    cairo_curve_to(cr, cx + w, cy + w, cx + w, cy + w, cx, cy + r);
    cairo_curve_to(cr, cx - w, cy + w, cx - w, cy + w, cx - r, cy);
    cairo_curve_to(cr, cx - w, cy - w, cx - w, cy - w, cx, cy - r);
    cairo_close_path(cr);
    SetColour(cr, Mix(c, Rgb{1, 1, 1}, 0.6), alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void PaintHolly(cairo_t* cr, double cx, double cy, double size, double angle)
{
    constexpr double kPi = std::numbers::pi;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        // The two leaves spread 0.55 radians to either side of angle and share their base at the
        // origin.
        cairo_rotate(cr, side * 0.55);
        // A leaf with three spiky bays along each edge.
        const double len = size, half = size * 0.22;
        cairo_move_to(cr, 0, 0);
        for (int i = 1; i <= 4; ++i) {
            const double t = i / 4.0;
            // With size 100 the spikes at 25, 50 and 75 along the leaf stand about 17.6, 24 and
            // 17.6 from its midline. The points between them lie at 0.55 of the next spike's
            // height, which makes the bays.
            const double bulge = half * std::sin(t * kPi) + size * 0.02;
            cairo_line_to(cr, len * (t - 0.125), -bulge * 0.55);
            cairo_line_to(cr, len * t, i == 4 ? 0 : -bulge);
        }
        // Comes back along the other edge and ends on the midline at the base.
        for (int i = 3; i >= 0; --i) {
            const double t = i / 4.0;
            const double bulge = half * std::sin(t * kPi) + size * 0.02;
            cairo_line_to(cr, len * (t + 0.125), bulge * 0.55);
            cairo_line_to(cr, len * t, i == 0 ? 0 : bulge);
        }
        cairo_close_path(cr);
        cairo_pattern_t* leaf = cairo_pattern_create_linear(0, -half, 0, half);
        AddStop(leaf, 0, Hex(0x3D9A4A));
        AddStop(leaf, 1, Hex(0x145A28));
        cairo_set_source(cr, leaf);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(leaf);
        SetColour(cr, Hex(0x0B3318), 0.8);
        cairo_set_line_width(cr, size * 0.03);
        cairo_stroke(cr);
        cairo_move_to(cr, size * 0.05, 0);
        cairo_line_to(cr, len * 0.9, 0);
        SetColour(cr, Hex(0x8FD18F), 0.6);
        cairo_set_line_width(cr, size * 0.025);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    const double br = size * 0.13;
    const double berries[3][2] = {{-0.05, -0.12}, {0.1, 0.02}, {-0.12, 0.1}};
    // Painted after both leaves, so the berries hide the place where these join.
    for (const auto& b : berries) {
        const double bx = b[0] * size, by = b[1] * size;
        cairo_pattern_t* berry = cairo_pattern_create_radial(bx - br * 0.35, by - br * 0.35, br * 0.1, bx, by, br);
        AddStop(berry, 0, Hex(0xFF8A80));
        AddStop(berry, 0.35, Hex(0xE0201C));
        AddStop(berry, 1, Hex(0x7A0A08));
        cairo_set_source(cr, berry);
        cairo_arc(cr, bx, by, br, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(berry);
    }
    cairo_restore(cr);
}

// The caller owns the pattern and must destroy it, which is fine right after setting it as the
// source, since the context holds its own reference. Above y0 and below y1 the end colours carry
// on.
cairo_pattern_t* VerticalGradient(double y0, double y1, Rgb top, Rgb bottom)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(pattern, 0, top);
    AddStop(pattern, 1, bottom);
    return pattern;
}

} // namespace artgen
