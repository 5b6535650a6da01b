// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two splash screens: the studio's (Quillfen) and the game's (Glimmerdeck).
// Both are keyed by black in the game, so their grounds are near-black, never black.
#include "Canvas.h"
#include "CardArt.h"
#include "Ornaments.h"
#include "Pictures.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace artgen {
namespace {

// Paints two full screens, each on its own opaque canvas and from the back to the front, since
// later shapes simply cover earlier ones. The studio screen lays a clipped scene in a disc, then
// rings, a quill and lettering over a radial ground. The game screen scatters snow, fans out five
// cards in two passes and sets a glowing title and holly on top. The painting helpers draw in the
// coordinates of the context they get, and some leave its pen settings changed, so callers wrap
// them in a save and restore where that matters.
constexpr int kW = 1920;
constexpr int kH = 1080;
constexpr double kPi = std::numbers::pi;

// The gradient ends 1344 units from its centre, while the farthest corners are about 1129 away, so
// even there the colour is still some way short of edge.
void PaintNightGround(cairo_t* cr, Rgb centre, Rgb edge)
{
    cairo_pattern_t* ground = cairo_pattern_create_radial(kW / 2.0, kH * 0.45, 50, kW / 2.0, kH * 0.45, kW * 0.7);
    AddStop(ground, 0, centre);
    AddStop(ground, 1, edge);
    cairo_set_source(cr, ground);
    cairo_paint(cr);
    cairo_pattern_destroy(ground);
}

// A gold quill, its tip at the origin, pointing down-left along the local y axis.
void PaintQuill(cairo_t* cr)
{
    // The vane runs up to (10, -470); the caller's translation and rotation decide where the tip
    // rests and how the feather leans.
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -70, -160, -60, -330, 10, -470);
    cairo_curve_to(cr, 60, -330, 80, -170, 0, 0);
    cairo_close_path(cr);
    cairo_pattern_t* vane = cairo_pattern_create_linear(-60, 0, 60, 0);
    AddStop(vane, 0, Hex(0xFFE7A3));
    AddStop(vane, 0.5, Hex(0xE8B64C));
    AddStop(vane, 1, Hex(0x9C6A1E));
    cairo_set_source(cr, vane);
    cairo_fill(cr);
    cairo_pattern_destroy(vane);
    // Barbs: fine strokes from the shaft outwards, with two notches in the vane.
    SetColour(cr, Hex(0x7A4E12), 0.55);
    cairo_set_line_width(cr, 2);
    // The barbs are longest in the middle, 55 + 8 = 63 units at i = 11, and shrink to about 16 at
    // the ends. Both sides slope back towards the tip. They share one stroke, so the half-clear
    // colour does not darken where lines meet.
    for (int i = 1; i < 22; ++i) {
        const double t = i / 22.0, y = -t * 450;
        const double reach = 55 * std::sin(t * kPi) + 8;
        if (i == 7 || i == 14)
            continue;
        cairo_move_to(cr, 2 * t, y);
        cairo_line_to(cr, -reach, y + 28);
        cairo_move_to(cr, 2 * t, y);
        cairo_line_to(cr, reach * 0.95, y + 26);
    }
    cairo_stroke(cr);
    // The shaft.
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 4, -150, 6, -300, 10, -470);
    SetColour(cr, Hex(0xFFF6D8));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// Each reed is given as its offset from cx, its height and its lean; a negative lean bends it to
// the left.
void PaintReeds(cairo_t* cr, double cx, double waterY)
{
    const double reeds[][3] = {{-150, 210, 0.12}, {-110, 280, 0.05}, {-70, 190, -0.04},
                               {90, 230, -0.1},   {130, 300, -0.03}, {170, 200, 0.08}};
    for (const auto& reed : reeds) {
        const double x = cx + reed[0], h = reed[1], lean = reed[2];
        cairo_move_to(cr, x, waterY);
        // The first control point is straight above the foot, so the stem leaves the water upright
        // and bends higher up. The first reed, 210 high with a lean of 0.12, ends about 35 units
        // to the right of its foot.
        cairo_curve_to(cr, x, waterY - h * 0.5, x + lean * h, waterY - h * 0.8, x + lean * h * 1.4, waterY - h);
        SetColour(cr, Hex(0x3E7A6A));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // Cattail head.
        cairo_save(cr);
        cairo_translate(cr, x + lean * h * 1.05, waterY - h * 0.8);
        cairo_rotate(cr, lean);
        RoundedRect(cr, -8, -34, 16, 52, 8);
        SetColour(cr, Hex(0x8A5A32));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Four ripples, 440 units wide at the top and 60 narrower with each step down.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, cx - 220 + i * 30, waterY + 16 + i * 16);
        cairo_line_to(cr, cx + 220 - i * 30, waterY + 16 + i * 16);
    }
    SetColour(cr, Hex(0x6FA8C8), 0.6);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void DrawStudioLogo(const std::string& path, const Typefaces& faces)
{
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.Cr();
    PaintNightGround(cr, Hex(0x1B2748), Hex(0x080A14));
    const double cx = kW / 2.0, cy = 430;

    // The emblem: a ringed disc with a moon, the fen's reeds and the quill.
    cairo_arc(cr, cx, cy, 270, 0, 2 * kPi);
    cairo_pattern_t* disc = cairo_pattern_create_radial(cx, cy - 100, 20, cx, cy, 270);
    AddStop(disc, 0, Hex(0x2E4A7E));
    AddStop(disc, 1, Hex(0x111C38));
    cairo_set_source(cr, disc);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
    cairo_save(cr);
    // Keeps the scene inside the disc: the top ripple ends about 288 units from the centre and
    // would otherwise run out over the rings.
    cairo_arc(cr, cx, cy, 262, 0, 2 * kPi);
    cairo_clip(cr);
    // A crescent moon: a disc with a smaller one cut out of it.
    cairo_push_group(cr);
    SetColour(cr, Hex(0xFFF3CF), 0.9);
    cairo_arc(cr, cx - 130, cy - 110, 44, 0, 2 * kPi);
    cairo_fill(cr);
    // Clears within the group alone, so the bite leaves the disc behind the moon whole. Popping
    // the group also brings back the normal operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, cx - 112, cy - 124, 40, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    PaintReeds(cr, cx, cy + 170);
    cairo_restore(cr);
    for (double r : {270.0, 284.0}) {
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        SetColour(cr, kGold, r < 275 ? 1.0 : 0.5);
        cairo_set_line_width(cr, r < 275 ? 8 : 3);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    // The tip rests low on the disc, left of the middle, and the turn of 0.42 radians (24 degrees)
    // carries the far end to about 141 right of and 225 above the centre. Painted after the clip
    // is lifted and after the rings, it lies over both.
    cairo_translate(cr, cx - 60, cy + 200);
    cairo_rotate(cr, 0.42);
    PaintQuill(cr);
    cairo_restore(cr);

    // The name, spaced wide, and a thin rule with the word "games".
    cairo_save(cr);
    TextPathCentred(cr, faces, 130, "Q U I L L F E N", cx, 850);
    cairo_pattern_t* gold = VerticalGradient(790, 910, Hex(0xFFF0C0), Hex(0xD09A3A));
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    cairo_restore(cr);
    TextPathCentred(cr, faces, 38, "G A M E S", cx, 960);
    SetColour(cr, Hex(0x9FB4E0));
    cairo_fill(cr);
    // The rules start 130 units from the middle, leaving a gap of 260 for the word.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 130, 960);
        cairo_line_to(cr, cx + side * 330, 960);
    }
    SetColour(cr, kGold, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    canvas.SavePng(path, Storage::Opaque);
}

// Expects a context without any transform, because the glow is made on a canvas of full screen
// size and laid at the origin.
void PaintGameTitle(cairo_t* cr, const Typefaces& faces, double cx, double cy)
{
    constexpr double kSize = 210;
    // Glow, outline and gilded fill, laid from the back.
    {
        Canvas glow(kW, kH);
        TextPathCentred(glow.Cr(), faces, kSize, "Glimmerdeck", cx, cy);
        SetColour(glow.Cr(), Hex(0xFFD27A), 0.7);
        cairo_fill(glow.Cr());
        BlurSurface(glow.Surface(), 18);
        cairo_set_source_surface(cr, glow.Surface(), 0, 0);
        cairo_paint(cr);
    }
    TextPathCentred(cr, faces, kSize, "Glimmerdeck", cx, cy + 8);
    SetColour(cr, Hex(0x2A0C06), 0.85);
    cairo_fill(cr);
    TextPathCentred(cr, faces, kSize, "Glimmerdeck", cx, cy);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Hex(0x6A1A0E));
    // Half of this width falls inside the letters, where the gold covers it, so 7 units of outline
    // remain visible.
    cairo_set_line_width(cr, 14);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, cy - 95, 0, cy + 80);
    AddStop(gold, 0, Hex(0xFFF8DC));
    // The two close stops turn the gold darker within about 18 units near the middle of the
    // letters, like a reflection on polished metal.
    AddStop(gold, 0.45, Hex(0xFFD36B));
    AddStop(gold, 0.55, Hex(0xE9A83A));
    AddStop(gold, 1, Hex(0xB86E1C));
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
}

void DrawGameLogo(const std::string& path, const Typefaces& faces)
{
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.Cr();
    PaintNightGround(cr, Hex(0x27407A), Hex(0x0A0F24));
    Rng rng(0x5EED0002);
    for (int i = 0; i < 260; ++i) {
        const double x = rng.Uniform(0, kW), y = rng.Uniform(0, kH), r = rng.Uniform(1, 5);
        SetColour(cr, kSnow, rng.Uniform(0.15, 0.6));
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
    }

    // A fan of cards, back in the middle, faces around it, with their shadows.
    const int fan[] = {0, 4, -1, 10, 13};
    // The first pass lays all the shadows and the second all the cards, so no shadow falls on a
    // neighbouring card.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 5; ++i) {
            cairo_save(cr);
            // On an arc about a point far below, so neighbours barely overlap.
            cairo_translate(cr, kW / 2.0, 1250);
            // The card centres lie 910 units from the pivot. The middle one is upright at (960,
            // 340); the first, turned by -0.5 radians, comes to about (524, 451).
            cairo_rotate(cr, (i - 2) * 0.25);
            cairo_translate(cr, -kCard / 2.0, -1250 + 340 - kCard / 2.0);
            if (pass == 0) {
                // The margin of 20 units on each side gives the blur room to spread.
                Canvas shade(kCard + 40, kCard + 40);
                RoundedRect(shade.Cr(), 20, 20, kCard, kCard, 26);
                cairo_set_source_rgba(shade.Cr(), 0, 0, 0, 0.6);
                cairo_fill(shade.Cr());
                BlurSurface(shade.Surface(), 10);
                // With the margin of 20 this puts the shadow 6 units right of and 12 below the
                // card, measured along the card's own tilted edges.
                cairo_set_source_surface(cr, shade.Surface(), -14, -8);
                cairo_paint(cr);
            } else if (fan[i] < 0) {
                PaintCardBack(cr);
            } else {
                PaintCardFace(cr, faces, fan[i]);
            }
            cairo_restore(cr);
        }
    for (int i = 0; i < 18; ++i)
        PaintSparkle(cr, rng.Uniform(200, kW - 200), rng.Uniform(120, 980), rng.Uniform(10, 26), Hex(0xFFE7A8), 0.9);
    PaintGameTitle(cr, faces, kW / 2.0, 800);
    // The angles are nearly mirror images, so the sprigs point up and outwards on both sides of
    // the title.
    PaintHolly(cr, kW / 2.0 - 660, 720, 100, -2.5);
    PaintHolly(cr, kW / 2.0 + 660, 720, 100, -0.6);
    canvas.SavePng(path, Storage::Opaque);
}

} // namespace

// dir must end in a separator, as the names are appended to it unchanged.
void DrawLogos(const std::string& dir, const Typefaces& faces)
{
    DrawStudioLogo(dir + "logo qfw.png", faces);
    DrawGameLogo(dir + "logo gk.png", faces);
}

} // namespace artgen
