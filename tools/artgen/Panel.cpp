// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// menu.png and menushadow.png: the panel under every menu and dialog.
// Text sprites are opaque rectangles of RGB 191,4,0 laid anywhere from y 140 down,
// so that whole body is that one flat colour; the frame and the header carry the decoration.
#include "Canvas.h"
#include "Ornaments.h"
#include "Pictures.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace artgen {
namespace {

constexpr int kW = 678;
constexpr int kH = 640;
constexpr int kTop = 12;        // the panel's edge; the snow above it rises to y 0
constexpr int kHeaderEnd = 138; // text sprites start at 140
constexpr int kBorder = 20;     // frame width at the sides and bottom
constexpr double kRadius = 22;
constexpr double kPi = std::numbers::pi;

void PanelOutline(cairo_t* cr, double inset)
{
    RoundedRect(cr, inset, kTop + inset, kW - 2 * inset, kH - kTop - 2 * inset, kRadius - inset * 0.6);
}

void PaintFrame(cairo_t* cr)
{
    PanelOutline(cr, 0);
    cairo_pattern_t* wine = VerticalGradient(kTop, kH, Hex(0x86121A), Hex(0x4E070C));
    cairo_set_source(cr, wine);
    cairo_fill(cr);
    cairo_pattern_destroy(wine);
    PanelOutline(cr, 5);
    SetColour(cr, kGold, 0.75);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    PanelOutline(cr, 13);
    cairo_pattern_t* gilt = VerticalGradient(kTop, kH, Hex(0xFFE9A8), Hex(0xB07A26));
    cairo_set_source(cr, gilt);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_pattern_destroy(gilt);
}

void PaintHeader(cairo_t* cr, const Typefaces& faces)
{
    RoundedRect(cr, kBorder, kTop + kBorder, kW - 2 * kBorder, kHeaderEnd - kTop - kBorder + 4, 8);
    cairo_pattern_t* pine = VerticalGradient(kTop + kBorder, kHeaderEnd, Hex(0x1A6A44), Hex(0x0B3A24));
    cairo_set_source(cr, pine);
    cairo_fill(cr);
    cairo_pattern_destroy(pine);
    // Faint snowflakes on the green.
    SetColour(cr, Hex(0xFFFFFF), 0.09);
    const double flakes[][3] = {{70, 60, 14}, {140, 105, 9}, {560, 58, 12}, {610, 104, 9}, {330, 44, 7}};
    for (const auto& f : flakes)
        StrokeSnowflake(cr, f[0], f[1], f[2], 2);

    const double cx = kW / 2.0, cy = 84;
    TextPathCentred(cr, faces, 66, "Glimmerdeck", cx, cy + 4);
    SetColour(cr, Hex(0x041A0E), 0.7);
    cairo_fill(cr);
    TextPathCentred(cr, faces, 66, "Glimmerdeck", cx, cy);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Hex(0x5A1208));
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = VerticalGradient(cy - 30, cy + 26, Hex(0xFFF6D2), Hex(0xD8922E));
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);

    // Gilt rule between header and body, with a small star at its middle.
    cairo_rectangle(cr, kBorder, kHeaderEnd - 8, kW - 2 * kBorder, 8);
    cairo_pattern_t* rule = VerticalGradient(kHeaderEnd - 8, kHeaderEnd, Hex(0xFFE9A8), Hex(0x9A6418));
    cairo_set_source(cr, rule);
    cairo_fill(cr);
    cairo_pattern_destroy(rule);
}

void PaintSnowCap(cairo_t* cr)
{
    // A drift along the top edge, lumpy, with a few icicles on the header.
    cairo_move_to(cr, 4, kTop + 20);
    const double bumps[][2] = {{40, 2},  {90, 8},  {150, 0}, {220, 6}, {290, 1}, {360, 7},
                               {430, 0}, {500, 5}, {570, 1}, {640, 6}, {674, 10}};
    double x = 4;
    for (const auto& b : bumps) {
        cairo_curve_to(cr, x + (b[0] - x) * 0.3, b[1] - 4, b[0] - (b[0] - x) * 0.3, b[1] - 4, b[0], b[1] + 6);
        x = b[0];
    }
    cairo_line_to(cr, kW - 2, kTop + 22);
    for (double ix = kW - 40; ix > 30; ix -= 44) {
        const double len = 10 + 8 * std::fabs(std::sin(ix));
        cairo_line_to(cr, ix + 8, kTop + 24);
        cairo_line_to(cr, ix + 3, kTop + 24 + len);
        cairo_line_to(cr, ix - 2, kTop + 24);
    }
    cairo_line_to(cr, 2, kTop + 24);
    cairo_close_path(cr);
    cairo_pattern_t* snow = VerticalGradient(0, kTop + 40, Hex(0xFFFFFF), Hex(0xCFDDF7));
    cairo_set_source(cr, snow);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(snow);
    SetColour(cr, Hex(0x8FA6D8), 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void PaintBody(cairo_t* cr)
{
    // Exactly the text sprites' colour, with no smoothing at its edges.
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, kBorder, kHeaderEnd, kW - 2 * kBorder, kH - kBorder - kHeaderEnd);
    SetColour(cr, Hex(kTextBack));
    cairo_fill(cr);
    cairo_restore(cr);
    for (const auto& corner :
         {std::array{kBorder / 2.0, kH - kBorder / 2.0}, std::array{kW - kBorder / 2.0, kH - kBorder / 2.0}}) {
        SetColour(cr, kGold);
        StarPath(cr, corner[0], corner[1], 4, 8, 3);
        cairo_fill(cr);
    }
}

void DrawMenuShadow(const std::string& path)
{
    // Drawn 3 px right and down of the panel: larger than it, so the blur reaches out.
    constexpr int kSpread = 18;
    Canvas canvas(kW + kSpread, kH + kSpread);
    cairo_t* cr = canvas.Cr();
    cairo_translate(cr, 3, 3);
    PanelOutline(cr, 3);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.9);
    cairo_fill(cr);
    BlurSurface(canvas.Surface(), 5);
    canvas.SavePng(path, Storage::Alpha);
}

} // namespace

void DrawPanel(const std::string& dir, const Typefaces& faces)
{
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.Cr();
    PaintFrame(cr);
    PaintHeader(cr, faces);
    PaintBody(cr);
    PaintSnowCap(cr);
    PaintHolly(cr, 62, 88, 44, -2.7);
    PaintHolly(cr, kW - 62, 88, 44, -0.45);
    canvas.SavePng(dir + "menu.png", Storage::Alpha);
    DrawMenuShadow(dir + "menushadow.png");
}

} // namespace artgen
