// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The small controls of the dialogs: the bar under titles, the language arrows
// and the music box. Those the game copies whole with sprite_draw (the bar, the
// greyed arrows and the boxes) are opaque tiles on the panel's exact red, since
// any black in them would show as black.
#include "Canvas.h"
#include "Ornaments.h"
#include "Pictures.h"

#include <cmath>

namespace artgen {
namespace {

// As large as the 20 by 20 hit areas of the arrows and the box.
constexpr int kArrow = 20;
constexpr int kBox = 20;

void FillPanelRed(const Canvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    SetColour(cr, Hex(kTextBack));
    cairo_paint(cr);
    cairo_restore(cr);
}

void DrawGradientBar(const std::string& path)
{
    // Only its top 4 rows show (the body below starts 4 px lower), so it is 4 high:
    // a gilt line that fades into the red towards both ends.
    constexpr int kWidth = 520;
    constexpr int kHeight = 4;
    constexpr double kRowStrength[kHeight] = {0.45, 1.0, 0.85, 0.35};
    Canvas canvas(kWidth, kHeight);
    FillPanelRed(canvas);
    cairo_t* cr = canvas.Cr();
    const Rgb red = Hex(kTextBack);
    for (int x = 0; x < kWidth; ++x) {
        const double t = std::fabs(2.0 * (x + 0.5) / kWidth - 1.0);
        const double along = std::pow(1.0 - t, 0.8);
        const Rgb light = Mix(kGold, Rgb{1, 0.97, 0.86}, 1.0 - t);
        for (int y = 0; y < kHeight; ++y) {
            SetColour(cr, Mix(red, light, along * kRowStrength[y]));
            cairo_rectangle(cr, x, y, 1, 1);
            cairo_fill(cr);
        }
    }
    canvas.SavePng(path, Storage::Opaque);
}

void ArrowPath(cairo_t* cr, bool left)
{
    cairo_save(cr);
    if (left) {
        cairo_translate(cr, kArrow, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 4, 2.5);
    cairo_line_to(cr, 17, 10);
    cairo_line_to(cr, 4, 17.5);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void DrawArrow(const std::string& path, bool left, bool enabled)
{
    Canvas canvas(kArrow, kArrow);
    cairo_t* cr = canvas.Cr();
    if (!enabled)
        FillPanelRed(canvas);
    ArrowPath(cr, left);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2);
    if (enabled) {
        cairo_pattern_t* gilt = VerticalGradient(2.5, 17.5, Hex(0xFFF7D6), Hex(0xF2B640));
        SetColour(cr, Hex(0x6A1A04));
        cairo_stroke_preserve(cr);
        cairo_set_source(cr, gilt);
        cairo_fill(cr);
        cairo_pattern_destroy(gilt);
    } else {
        SetColour(cr, Hex(0x8A3A36));
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0xB4A4A2));
        cairo_fill(cr);
    }
    canvas.SavePng(path, enabled ? Storage::Alpha : Storage::Opaque);
}

void DrawBox(const std::string& path, bool ticked)
{
    Canvas canvas(kBox, kBox);
    FillPanelRed(canvas);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, 1.5, 1.5, kBox - 3, kBox - 3, 3);
    cairo_pattern_t* paper = VerticalGradient(1, kBox - 1, Hex(0xFFFBEE), Hex(0xEAD9B4));
    cairo_set_source(cr, paper);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(paper);
    SetColour(cr, Hex(0xE8B040));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (ticked) {
        cairo_move_to(cr, 5, 10.5);
        cairo_line_to(cr, 9, 14.5);
        cairo_line_to(cr, 15.5, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColour(cr, Hex(0x17803A));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    canvas.SavePng(path, Storage::Opaque);
}

} // namespace

void DrawControls(const std::string& dir)
{
    DrawGradientBar(dir + "gradient.png");
    DrawArrow(dir + "left.png", true, true);
    DrawArrow(dir + "right.png", false, true);
    DrawArrow(dir + "left off.png", true, false);
    DrawArrow(dir + "right off.png", false, false);
    DrawBox(dir + "box.png", false);
    DrawBox(dir + "boxx.png", true);
}

} // namespace artgen
