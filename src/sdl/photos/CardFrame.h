// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frame every card face shares, written once: the art generator paints
// the winter faces with it and the photo faces are framed with it. Sizes are
// those of the 256-pixel card the art is drawn at; scale the cairo context to
// draw it at another size. Header only, on cairo alone, so the art generator
// includes it without the rest of the platform.

#include <cairo.h>

#include <cstdint>
#include <numbers>

namespace glimmer::cardframe {

// The card's edge in the art's own pixels.
inline constexpr double Size = 256;
// Radius of the card's rounded outline.
inline constexpr double Corner = 26;
// The rim is painted one pixel inside the edge and outlined by a fine gold line.
inline constexpr double RimInset = 1;
inline constexpr double RimLine = 2;
// The field, where a face's picture lies: a rounded rectangle 12 pixels inside.
inline constexpr double FieldInset = 12;
inline constexpr double FieldCorner = Corner - 10;
inline constexpr double FieldLine = 2.5;

struct Rgb {
    double r, g, b;
};

// A colour from 0xRRGGBB.
constexpr Rgb FromHex(std::uint32_t rgb)
{
    return {static_cast<double>((rgb >> 16) & 0xFF) / 255.0, static_cast<double>((rgb >> 8) & 0xFF) / 255.0,
            static_cast<double>(rgb & 0xFF) / 255.0};
}

// Ivory, lighter at the top, like a printed playing card.
inline constexpr Rgb IvoryTop = FromHex(0xFFFDF6);
inline constexpr Rgb IvoryBottom = FromHex(0xE9E2D2);
inline constexpr Rgb Gold{0.98, 0.80, 0.36};
inline constexpr Rgb DeepGold{0.72, 0.48, 0.12};
inline constexpr double RimEdgeAlpha = 0.9;
inline constexpr double FieldLineAlpha = 0.95;

// A rounded rectangle as a new sub-path of cr.
inline void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    constexpr double Pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -Pi / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, Pi / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, Pi / 2, Pi);
    cairo_arc(cr, x + radius, y + radius, radius, Pi, 3 * Pi / 2);
    cairo_close_path(cr);
}

// The card's rounded outline, inset from its edge.
inline void CardPath(cairo_t* cr, double inset)
{
    RoundedRect(cr, inset, inset, Size - 2 * inset, Size - 2 * inset, Corner - inset);
}

// The ivory rim over the whole card with its fine gold edge.
inline void PaintRim(cairo_t* cr)
{
    CardPath(cr, RimInset);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 0, Size);
    cairo_pattern_add_color_stop_rgba(rim, 0, IvoryTop.r, IvoryTop.g, IvoryTop.b, 1.0);
    cairo_pattern_add_color_stop_rgba(rim, 1, IvoryBottom.r, IvoryBottom.g, IvoryBottom.b, 1.0);
    cairo_set_source(cr, rim);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(rim);
    cairo_set_source_rgba(cr, DeepGold.r, DeepGold.g, DeepGold.b, RimEdgeAlpha);
    cairo_set_line_width(cr, RimLine);
    cairo_stroke(cr);
}

// The field's rounded rectangle as a new sub-path.
inline void FieldPath(cairo_t* cr)
{
    RoundedRect(cr, FieldInset, FieldInset, Size - 2 * FieldInset, Size - 2 * FieldInset, FieldCorner);
}

// The gold line around the field, along the current path (FieldPath).
inline void StrokeFieldLine(cairo_t* cr)
{
    cairo_set_source_rgba(cr, Gold.r, Gold.g, Gold.b, FieldLineAlpha);
    cairo_set_line_width(cr, FieldLine);
    cairo_stroke(cr);
}

} // namespace glimmer::cardframe
