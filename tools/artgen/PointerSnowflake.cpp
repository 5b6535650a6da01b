// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// pointer.png, the full-screen mouse pointer (hot spot at its top-left pixel),
// and snowflake.png, one soft flake of the falling snow.
#include "Canvas.h"
#include "Ornaments.h"
#include "Pictures.h"

#include <numbers>

namespace artgen {
namespace {

void DrawPointerPicture(const std::string& path)
{
    constexpr int kSize = 32;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.Cr();
    // The classic arrow, tip on pixel (0, 0), with a soft shadow to the lower right.
    auto arrow = [cr](double dx, double dy) {
        cairo_move_to(cr, 1 + dx, 1 + dy);
        cairo_line_to(cr, 1 + dx, 23 + dy);
        cairo_line_to(cr, 6.5 + dx, 18 + dy);
        cairo_line_to(cr, 10.5 + dx, 27 + dy);
        cairo_line_to(cr, 14 + dx, 25.5 + dy);
        cairo_line_to(cr, 10 + dx, 16.8 + dy);
        cairo_line_to(cr, 17 + dx, 16.8 + dy);
        cairo_close_path(cr);
    };
    arrow(2, 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    BlurSurface(canvas.Surface(), 1);
    arrow(0, 0);
    cairo_pattern_t* fill = VerticalGradient(1, 27, Hex(0xFFFFFF), Hex(0xDCE6FA));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, Hex(0x101830));
    cairo_stroke(cr);
    // A small gold star in the arrow's body: the festive touch.
    StarPath(cr, 6.2, 14.2, 5, 3.2, 1.4);
    SetColour(cr, Hex(0xE8A82A));
    cairo_fill(cr);
    canvas.SavePng(path, Storage::Alpha);
}

void DrawSnowflake(const std::string& path)
{
    constexpr int kSize = 24;
    constexpr double kC = kSize / 2.0;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.Cr();
    cairo_pattern_t* glow = cairo_pattern_create_radial(kC, kC, 0, kC, kC, kC);
    AddStop(glow, 0, kSnow, 0.55);
    AddStop(glow, 0.5, kSnow, 0.2);
    AddStop(glow, 1, kSnow, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, kC, kC, kC, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    SetColour(cr, kSnow, 0.95);
    StrokeSnowflake(cr, kC, kC, 9, 1.6);
    canvas.SavePng(path, Storage::Alpha);
}

} // namespace

void DrawPointer(const std::string& dir)
{
    DrawPointerPicture(dir + "pointer.png");
}

void DrawPointerAndSnowflake(const std::string& dir)
{
    DrawPointer(dir);
    DrawSnowflake(dir + "snowflake.png");
}

} // namespace artgen
