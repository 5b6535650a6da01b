// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application icon for the desktop: the game's own card back with the snowman
// card fanned over it, as PNGs for every hicolor size and as SVG for the scalable one.
#include "Canvas.h"
#include "CardArt.h"
#include "Ornaments.h"
#include "Pictures.h"

#include <cairo-svg.h>

#include <array>
#include <numbers>
#include <stdexcept>

namespace artgen {
namespace {

// The icon is designed on a square of this many units and scaled to each size.
constexpr double kDesign = 512;
// The card pictures scaled so that both tilted cards fit the square with a margin,
// the front one leaving the medallion of the back in sight.
constexpr double kCardScale = 0.95;
constexpr int kSnowmanFace = 0;
constexpr std::array kPngSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

struct CardPlacement {
    double cx, cy, degrees;
};
constexpr CardPlacement kBack{170, 230, -16};
constexpr CardPlacement kFront{340, 285, 8};

// Moves the origin to the top-left corner of a card placed as given.
void PlaceCard(cairo_t* cr, const CardPlacement& card)
{
    cairo_translate(cr, card.cx, card.cy);
    cairo_rotate(cr, card.degrees * std::numbers::pi / 180);
    cairo_scale(cr, kCardScale, kCardScale);
    cairo_translate(cr, -kCard / 2.0, -kCard / 2.0);
}

// A soft shadow of both cards, drawn at the resolution it will be shown at.
void PaintShadow(cairo_t* cr, int pixels)
{
    Canvas shade(pixels, pixels);
    cairo_t* s = shade.Cr();
    cairo_scale(s, pixels / kDesign, pixels / kDesign);
    cairo_translate(s, 6, 10);
    for (const CardPlacement& card : {kBack, kFront}) {
        cairo_save(s);
        PlaceCard(s, card);
        RoundedRect(s, 2, 2, kCard - 4, kCard - 4, 24);
        cairo_restore(s);
    }
    cairo_set_source_rgba(s, 0, 0, 0, 0.45);
    cairo_fill(s);
    BlurSurface(shade.Surface(), pixels / 64);
    cairo_save(cr);
    cairo_scale(cr, kDesign / pixels, kDesign / pixels);
    cairo_set_source_surface(cr, shade.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Paints the whole icon into the kDesign square at the origin of cr.
void PaintIcon(cairo_t* cr, const Typefaces& faces, int pixels)
{
    PaintShadow(cr, pixels);
    cairo_save(cr);
    PlaceCard(cr, kBack);
    PaintCardBack(cr);
    cairo_restore(cr);
    cairo_save(cr);
    PlaceCard(cr, kFront);
    PaintCardFace(cr, faces, kSnowmanFace);
    cairo_restore(cr);
}

void DrawScalableIcon(const std::string& path, const Typefaces& faces)
{
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), kDesign, kDesign);
    cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    cairo_t* cr = cairo_create(surface);
    PaintIcon(cr, faces, static_cast<int>(kDesign));
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t written = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (drawn != CAIRO_STATUS_SUCCESS || written != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

void DrawIcons(const std::string& dir, const Typefaces& faces)
{
    for (const int size : kPngSizes) {
        Canvas canvas(size, size);
        cairo_scale(canvas.Cr(), size / kDesign, size / kDesign);
        PaintIcon(canvas.Cr(), faces, size);
        canvas.SavePng(dir + "icon-" + std::to_string(size) + ".png", Storage::Alpha);
    }
    DrawScalableIcon(dir + "icon.svg", faces);
}

} // namespace artgen
