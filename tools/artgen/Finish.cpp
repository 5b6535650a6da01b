// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "well done.png" and its shadow: a gold star medal in a holly wreath over a
// ribbon, with light, confetti and baubles hanging from above. It holds no
// words, so it suits every language.
#include "Canvas.h"
#include "Ornaments.h"
#include "Pictures.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace artgen {
namespace {

// Composed on 760 by 500 and drawn 15 per cent larger: as large as it can be
// while its PNG stays under the 200 KiB buffer.
constexpr int kW = 760;
constexpr int kH = 500;
constexpr double kScale = 1.15;
// The cast drops any fraction, so the canvas is never larger than the scaled design; the 500 units
// of height become 575 pixels.
constexpr int kOutW = static_cast<int>(kW * kScale);
constexpr int kOutH = static_cast<int>(kH * kScale);
constexpr double kCx = kW / 2.0;
constexpr double kCy = 215;
constexpr double kPi = std::numbers::pi;

// Gathers 18 wedges into one path, 20 degrees apart and 0.14 radians (about 8 degrees) wide, and
// lights them with a single fill. The medal later covers the inner 132 units, so the part of the
// rays that shows is already fading.
void PaintRays(cairo_t* cr)
{
    for (int i = 0; i < 18; ++i) {
        const double a = 2 * kPi * i / 18, spread = 0.07;
        cairo_move_to(cr, kCx, kCy);
        cairo_arc(cr, kCx, kCy, 212, a - spread, a + spread);
        cairo_close_path(cr);
    }
    // The light is strongest up to 60 units from the centre and gone at 212, the radius where the
    // wedges end, so the rays have no hard outer edge.
    cairo_pattern_t* light = cairo_pattern_create_radial(kCx, kCy, 60, kCx, kCy, 212);
    AddStop(light, 0, Hex(0xFFF1B8), 0.7);
    AddStop(light, 1, Hex(0xFFF1B8), 0);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

// Works outwards from straight down (y grows downwards) along both sides: the leaf pairs run from
// 0.35 radians at i = 0 to 0.35 + 14 * 0.17 = 2.73 at i = 14. Later pairs overlap earlier ones.
void PaintWreath(cairo_t* cr, Rng& rng)
{
    constexpr double kRing = 168;
    // Leaves all round except the bottom, where the ribbon lies.
    for (int side : {-1, 1})
        for (int i = 0; i < 15; ++i) {
            const double a = kPi / 2 + side * (0.35 + i * 0.17);
            const double x = kCx + kRing * std::cos(a), y = kCy + kRing * std::sin(a);
            for (int layer : {-1, 1}) {
                cairo_save(cr);
                cairo_translate(cr, x, y);
                // Turns the leaf along the ring, then tilts it by 0.5 radians, one way for each
                // layer. The squashed circle becomes an ellipse of 24 by about 10 units. The
                // restore comes before the gradient is made, so the outline keeps its tilt while
                // the highlight stays at the upper left of the picture.
                cairo_rotate(cr, a + side * kPi / 2 + layer * 0.5 * side);
                cairo_scale(cr, 1, 0.42);
                cairo_arc(cr, 0, -layer * 20, 24, 0, 2 * kPi);
                cairo_restore(cr);
                cairo_pattern_t* leaf = cairo_pattern_create_radial(x - 6, y - 6, 2, x, y, 30);
                AddStop(leaf, 0, Hex(layer > 0 ? 0x4FAE5A : 0x3A9648));
                AddStop(leaf, 1, Hex(0x0F4A22));
                cairo_set_source(cr, leaf);
                cairo_fill(cr);
                cairo_pattern_destroy(leaf);
            }
            // Steps 1, 4, 7, 10 and 13 get a berry, five to a side. Each coordinate draws its own
            // radius, 160 to 176, so the berries stray a little from the ring.
            if (i % 3 == 1) {
                const double bx = kCx + (kRing + rng.Uniform(-8, 8)) * std::cos(a + 0.05);
                const double by = kCy + (kRing + rng.Uniform(-8, 8)) * std::sin(a + 0.05);
                cairo_pattern_t* berry = cairo_pattern_create_radial(bx - 3, by - 3, 1, bx, by, 8);
                AddStop(berry, 0, Hex(0xFF9A8A));
                AddStop(berry, 0.4, Hex(0xE0201C));
                AddStop(berry, 1, Hex(0x800A08));
                cairo_set_source(cr, berry);
                cairo_arc(cr, bx, by, 8, 0, 2 * kPi);
                cairo_fill(cr);
                cairo_pattern_destroy(berry);
            }
        }
}

// Builds the medal from the back: the face of radius 116 on the rim of 132 leaves a gold edge 16
// units wide.
void PaintMedal(cairo_t* cr)
{
    cairo_arc(cr, kCx, kCy, 132, 0, 2 * kPi);
    cairo_pattern_t* rim = cairo_pattern_create_linear(kCx - 130, kCy - 130, kCx + 130, kCy + 130);
    AddStop(rim, 0, Hex(0xFFF0B0));
    AddStop(rim, 0.5, Hex(0xE0A030));
    AddStop(rim, 1, Hex(0x8A5410));
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    cairo_arc(cr, kCx, kCy, 116, 0, 2 * kPi);
    cairo_pattern_t* face = cairo_pattern_create_radial(kCx, kCy - 50, 10, kCx, kCy, 120);
    AddStop(face, 0, Hex(0x3A64B8));
    AddStop(face, 1, Hex(0x122A66));
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    // The snowflake is stroked in whatever colour is current, so this must come before the call.
    SetColour(cr, Hex(0xFFFFFF), 0.12);
    StrokeSnowflake(cr, kCx, kCy, 104, 5);
    // The star, lit from the upper left.
    StarPath(cr, kCx, kCy + 6, 5, 96, 40);
    cairo_pattern_t* gold = cairo_pattern_create_linear(kCx - 80, kCy - 90, kCx + 80, kCy + 90);
    AddStop(gold, 0, Hex(0xFFF8D0));
    AddStop(gold, 0.45, Hex(0xFFD040));
    AddStop(gold, 1, Hex(0xC07810));
    cairo_set_source(cr, gold);
    // Keeps the star's path for the dark outline below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    SetColour(cr, Hex(0x7A4608));
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Bevel: each point's left half lighter.
    for (int i = 0; i < 5; ++i) {
        // The same angles, radii and centre as the star's own corners: its tip at 96 and the inner
        // corner 36 degrees before it at 40. Change the star and these numbers must follow, or the
        // bevel slips off its edges.
        const double a = -kPi / 2 + 2 * kPi * i / 5;
        cairo_move_to(cr, kCx, kCy + 6);
        cairo_line_to(cr, kCx + 96 * std::cos(a), kCy + 6 + 96 * std::sin(a));
        cairo_line_to(cr, kCx + 40 * std::cos(a - kPi / 5), kCy + 6 + 40 * std::sin(a - kPi / 5));
        cairo_close_path(cr);
    }
    SetColour(cr, Hex(0xFFFFFF), 0.25);
    cairo_fill(cr);
}

// Tails first, then the band over their inner ends, then the stars on the band.
void PaintRibbon(cairo_t* cr)
{
    const double y = 392, half = 250, h = 58;
    // Folded tails behind the band.
    for (int side : {-1, 1}) {
        // A tail starts 30 units inside the band's end, which hides the join, and reaches 50
        // beyond it. It hangs 18 lower than the band and has a notch 24 deep in its outer edge.
        const double x0 = kCx + side * (half - 30), x1 = kCx + side * (half + 50);
        cairo_move_to(cr, x0, y - h / 2 + 18);
        cairo_line_to(cr, x1, y - h / 2 + 18);
        cairo_line_to(cr, x1 - side * 24, y + 18);
        cairo_line_to(cr, x1, y + h / 2 + 18);
        cairo_line_to(cr, x0, y + h / 2 + 18);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x8A0C12));
        cairo_fill(cr);
    }
    cairo_move_to(cr, kCx - half, y - h / 2);
    // Control points 16 above the ends lift the middle of the curve by three quarters of that, 12
    // units, which is why the gradient below starts at y - h / 2 - 12. The lower edge bends the
    // same way, so the band keeps its height.
    cairo_curve_to(cr, kCx - half / 2, y - h / 2 - 16, kCx + half / 2, y - h / 2 - 16, kCx + half, y - h / 2);
    cairo_line_to(cr, kCx + half, y + h / 2);
    cairo_curve_to(cr, kCx + half / 2, y + h / 2 - 16, kCx - half / 2, y + h / 2 - 16, kCx - half, y + h / 2);
    cairo_close_path(cr);
    cairo_pattern_t* band = VerticalGradient(y - h / 2 - 12, y + h / 2, Hex(0xF0343A), Hex(0xA0101A));
    cairo_set_source(cr, band);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(band);
    SetColour(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The outer stars are smaller and sit 3 units lower, following the arch of the band.
    for (int i = -1; i <= 1; ++i) {
        StarPath(cr, kCx + i * 70, y - 8 + std::abs(i) * 3, 5, i == 0 ? 22 : 17, i == 0 ? 9 : 7);
        SetColour(cr, Hex(0xFFE27A));
        cairo_fill(cr);
    }
}

// Scatters 45 pieces, then adds six sparkles at fixed places given as x, y and radius.
void PaintConfetti(cairo_t* cr, Rng& rng)
{
    const Rgb colours[] = {Hex(0xFFD040), Hex(0xE0303A), Hex(0x3AB060), Hex(0x5AA8F0), Hex(0xFFFFFF)};
    for (int i = 0; i < 45; ++i) {
        double x = 0, y = 0;
        // Draws again until the piece lies clear of the medal and wreath (200 units round the
        // centre) and of the ribbon, whose tails reach 300 units to either side against the 320
        // kept free here. Widening these zones too far would leave no room and the loop would not
        // end.
        do {
            x = rng.Uniform(20, kW - 20);
            y = rng.Uniform(20, kH - 20);
        } while (std::hypot(x - kCx, y - kCy) < 200 || (y > 340 && std::fabs(x - kCx) < 320));
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Half a turn covers every slant, since a strip looks the same upside down.
        cairo_rotate(cr, rng.Uniform(0, kPi));
        SetColour(cr, colours[rng.Next() % 5], 0.95);
        if (rng.Next() % 3 == 0) {
            cairo_arc(cr, 0, 0, 4, 0, 2 * kPi);
        } else {
            cairo_rectangle(cr, -6, -2.5, 12, 5);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    }
    const double sparkles[][3] = {{120, 90, 22},  {650, 70, 26}, {90, 300, 16},
                                  {680, 290, 18}, {230, 40, 14}, {540, 30, 14}};
    for (const auto& s : sparkles)
        PaintSparkle(cr, s[0], s[1], s[2], Hex(0xFFE9A8), 1.0);
}

// Glass baubles on gold threads, hanging into the top corners.
void PaintBaubles(cairo_t* cr)
{
    // thread is the length of thread above the glass and r the radius of the ball, so the first
    // bauble has its centre at 70 + 30 = 100.
    struct Bauble {
        double x, thread, r;
        std::uint32_t light, dark;
    };
    const Bauble baubles[] = {{70, 70, 30, 0xFF8A8A, 0xA0101A},
                              {150, 30, 22, 0x9AD0FF, 0x1A4A9A},
                              {610, 34, 22, 0xA8F0B0, 0x17702E},
                              {690, 76, 30, 0xFFE9A0, 0xC07810}};
    for (const Bauble& b : baubles) {
        const double cy = b.thread + b.r;
        cairo_move_to(cr, b.x, 0);
        cairo_line_to(cr, b.x, cy - b.r);
        SetColour(cr, kDeepGold, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // The cap starts 6 units above the glass and reaches 2 into it; the ball, painted
        // afterwards, covers the overlap.
        cairo_rectangle(cr, b.x - b.r * 0.25, cy - b.r - 6, b.r * 0.5, 8);
        cairo_pattern_t* cap = cairo_pattern_create_linear(b.x - b.r * 0.25, 0, b.x + b.r * 0.25, 0);
        AddStop(cap, 0, kDeepGold);
        AddStop(cap, 0.5, Hex(0xFFF0B0));
        AddStop(cap, 1, kDeepGold);
        cairo_set_source(cr, cap);
        cairo_fill(cr);
        cairo_pattern_destroy(cap);
        cairo_arc(cr, b.x, cy, b.r, 0, 2 * kPi);
        cairo_pattern_t* glass =
            cairo_pattern_create_radial(b.x - b.r * 0.35, cy - b.r * 0.35, b.r * 0.1, b.x, cy, b.r);
        AddStop(glass, 0, Hex(b.light));
        AddStop(glass, 1, Hex(b.dark));
        cairo_set_source(cr, glass);
        cairo_fill(cr);
        cairo_pattern_destroy(glass);
        // A gold band round the middle and a glint of light.
        cairo_save(cr);
        // Clipping to the ball gives the straight band rounded ends. The clip must be undone by
        // the restore, or the glint and the next baubles would be cut off too.
        cairo_arc(cr, b.x, cy, b.r, 0, 2 * kPi);
        cairo_clip(cr);
        cairo_rectangle(cr, b.x - b.r, cy - b.r * 0.12, 2 * b.r, b.r * 0.24);
        SetColour(cr, kGold, 0.85);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_arc(cr, b.x - b.r * 0.4, cy - b.r * 0.42, b.r * 0.16, 0, 2 * kPi);
        SetColour(cr, Hex(0xFFFFFF), 0.7);
        cairo_fill(cr);
    }
}

// Uses the picture's alpha as a stencil for black at 0.85, so its colours do not matter: a
// half-clear pixel gives 0.425 before the blur. The picture must be fully painted by then.
void DrawShadowOf(const Canvas& picture, const std::string& path)
{
    Canvas shadow(kOutW, kOutH);
    cairo_t* cr = shadow.Cr();
    cairo_set_source_rgba(cr, 0, 0, 0, 0.85);
    // The picture's pixels, one for one, whatever the scale.
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, picture.Surface(), 0, 0);
    BlurSurface(shadow.Surface(), 6);
    shadow.SavePng(path, Storage::Alpha);
}

} // namespace

// Paints from the back to the front, so the order of the calls decides what covers what. The file
// names are joined directly to dir, which must therefore end in a separator.
void DrawFinish(const std::string& dir)
{
    Canvas canvas(kOutW, kOutH);
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, kScale, kScale);
    // The confetti draws from this generator before the wreath does, so a change to the confetti's
    // draws moves the berries as well.
    Rng rng(0x5EED0003);
    PaintRays(cr);
    PaintConfetti(cr, rng);
    PaintBaubles(cr);
    PaintWreath(cr, rng);
    PaintMedal(cr);
    PaintRibbon(cr);
    canvas.SavePng(dir + "well done.png", Storage::Alpha);
    DrawShadowOf(canvas, dir + "well done shadow.png");
}

} // namespace artgen
