// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The 24 card faces, the card back and the card shadow.
#include "Canvas.h"
#include "CardArt.h"
#include "Ornaments.h"
#include "Pictures.h"
#include "sdl/photos/CardFrame.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>

namespace artgen {
namespace {

namespace frame = glimmer::cardframe;

// The card's outline, shared with the photo faces (sdl/photos/CardFrame.h).
constexpr double kCorner = frame::Corner;
static_assert(frame::Size == kCard);

struct FacePicture {
    const char* emoji;
    std::uint32_t tint; // ground of the face, chosen to contrast with the picture
};

// Winter and cosy things a child names at a glance; no two share a shape or a colour scheme.
constexpr std::array<FacePicture, kCardFaces> kFaces{{
    {"\u26C4", 0x9BB7E8},                       // snowman
    {"\u2744\uFE0F", 0x274E8F},                 // snowflake
    {"\U0001F9E4", 0xFFE08A},                   // gloves
    {"\U0001F9E3", 0xC9F2D0},                   // scarf
    {"\U0001F384", 0xFFD1C9},                   // Christmas tree
    {"\U0001F381", 0xCFE0FF},                   // present
    {"\U0001F514", 0x6A4FA0},                   // bell
    {"\U0001F56F\uFE0F", 0x1E4A3A},             // candle
    {"\u2615", 0xC98F66},                       // hot drink
    {"\U0001F36A", 0xBFE6F0},                   // cookie
    {"\U0001F427", 0xFFC870},                   // penguin
    {"\U0001F43B\u200D\u2744\uFE0F", 0x3F9A9A}, // polar bear
    {"\U0001F98C", 0xDDF5C8},                   // deer
    {"\U0001F98A", 0xCDE6FF},                   // fox
    {"\U0001F989", 0xF6D9FF},                   // owl
    {"\U0001F6F7", 0xE0EEC0},                   // sled
    {"\u26F7\uFE0F", 0xB8F0F0},                 // skier
    {"\u26F8\uFE0F", 0xFFC4DA},                 // ice skate
    {"\u2B50", 0x9A2348},                       // star: on crimson, apart from the moon's night
    {"\U0001F319", 0x0F4450},                   // moon
    {"\U0001F3D4\uFE0F", 0xFFDCB8},             // snowy mountain
    {"\U0001F525", 0x4A2A5A},                   // fire
    {"\U0001F36D", 0xEAF6FF},                   // lollipop
    {"\U0001F385", 0x9ED6A8},                   // Santa
}};

// The rounded card outline that every card picture shares.
void CardPath(cairo_t* cr, double inset)
{
    frame::CardPath(cr, inset);
}

bool IsDark(Rgb c)
{
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b < 0.45;
}

} // namespace

void PaintCardFace(cairo_t* cr, const Typefaces& faces, int index)
{
    const FacePicture& face = kFaces.at(static_cast<size_t>(index));
    const Rgb tint = Hex(face.tint);
    const bool dark = IsDark(tint);

    // Ivory rim with a fine gold edge, like a printed playing card: the
    // frame the photo faces share.
    frame::PaintRim(cr);

    // The tinted field, lit from above.
    frame::FieldPath(cr);
    cairo_pattern_t* field =
        cairo_pattern_create_radial(kCard / 2.0, kCard * 0.38, 10, kCard / 2.0, kCard / 2.0, kCard * 0.75);
    AddStop(field, 0, Mix(tint, Rgb{1, 1, 1}, dark ? 0.18 : 0.45));
    AddStop(field, 1, Mix(tint, Rgb{0, 0, 0}, dark ? 0.35 : 0.12));
    cairo_set_source(cr, field);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(field);
    frame::StrokeFieldLine(cr);

    // Faint snowflakes in the corners of the field.
    const Rgb frost = dark ? Rgb{1, 1, 1} : Mix(tint, Rgb{1, 1, 1}, 0.75);
    SetColour(cr, frost, dark ? 0.22 : 0.8);
    for (const auto& corner :
         {std::array{34.0, 34.0}, std::array{222.0, 34.0}, std::array{34.0, 222.0}, std::array{222.0, 222.0}})
        StrokeSnowflake(cr, corner[0], corner[1], 11, 2);

    // A soft shadow under the picture, then the picture.
    {
        Canvas shade(kCard, kCard);
        cairo_t* s = shade.Cr();
        cairo_translate(s, kCard / 2.0, 203);
        cairo_scale(s, 1.0, 0.2);
        cairo_arc(s, 0, 0, 70, 0, 2 * std::numbers::pi);
        cairo_set_source_rgba(s, 0, 0, 0, dark ? 0.55 : 0.28);
        cairo_fill(s);
        BlurSurface(shade.Surface(), 6);
        cairo_set_source_surface(cr, shade.Surface(), 0, 0);
        cairo_paint(cr);
    }
    PaintEmoji(cr, faces, face.emoji, kCard / 2.0, 124, 164);
}

void PaintCardBack(cairo_t* cr)
{
    CardPath(cr, 1);
    cairo_pattern_t* ground =
        cairo_pattern_create_radial(kCard / 2.0, kCard / 2.0, 10, kCard / 2.0, kCard / 2.0, kCard * 0.72);
    AddStop(ground, 0, Hex(0xC8202A));
    AddStop(ground, 1, Hex(0x5E0A16));
    cairo_set_source(cr, ground);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ground);
    SetColour(cr, Hex(0x3A0409));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // Diamond lattice inside a gold frame.
    cairo_save(cr);
    RoundedRect(cr, 14, 14, kCard - 28, kCard - 28, kCorner - 12);
    cairo_clip(cr);
    SetColour(cr, kGold, 0.22);
    cairo_set_line_width(cr, 1.5);
    for (int i = -kCard; i <= 2 * kCard; i += 24) {
        cairo_move_to(cr, i, 0);
        cairo_line_to(cr, i + kCard, kCard);
        cairo_move_to(cr, i, kCard);
        cairo_line_to(cr, i + kCard, 0);
    }
    cairo_stroke(cr);
    for (int y = 14; y < kCard; y += 24)
        for (int x = 14; x < kCard; x += 24) {
            SetColour(cr, kGold, 0.35);
            cairo_arc(cr, x + ((y / 24) % 2 == 0 ? 0 : 0), y, 1.8, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    for (double inset : {12.0, 18.0}) {
        RoundedRect(cr, inset, inset, kCard - 2 * inset, kCard - 2 * inset, kCorner - inset + 2);
        SetColour(cr, kGold, inset < 15 ? 0.95 : 0.6);
        cairo_set_line_width(cr, inset < 15 ? 3 : 1.5);
        cairo_stroke(cr);
    }

    // The medallion: an ivory seal ringed in gold, holding a holly sprig. No face
    // shows holly, so a face-down card is never taken for a face.
    const double c = kCard / 2.0;
    cairo_arc(cr, c, c, 58, 0, 2 * std::numbers::pi);
    cairo_pattern_t* disc = cairo_pattern_create_radial(c, c - 20, 5, c, c, 60);
    AddStop(disc, 0, Hex(0xFFFBEE));
    AddStop(disc, 1, Hex(0xE6D3A6));
    cairo_set_source(cr, disc);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(disc);
    SetColour(cr, kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, 50, 0, 2 * std::numbers::pi);
    SetColour(cr, kDeepGold, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    PaintHolly(cr, c, c + 20, 66, -std::numbers::pi / 2);
    for (const auto& corner :
         {std::array{40.0, 40.0}, std::array{216.0, 40.0}, std::array{40.0, 216.0}, std::array{216.0, 216.0}}) {
        SetColour(cr, kGold, 0.9);
        StarPath(cr, corner[0], corner[1], 4, 9, 3);
        cairo_fill(cr);
    }
}

namespace {

void DrawShadow(const std::string& path)
{
    // Drawn 3 px right and down of the card at half strength: a card outline
    // softened at its edge, kept inside the square so the blur is never cut off.
    Canvas canvas(kCard, kCard);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, 4, 4, kCard - 8, kCard - 8, kCorner - 3);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    BlurSurface(canvas.Surface(), 2);
    canvas.SavePng(path, Storage::Alpha);
}

} // namespace

void DrawCards(const std::string& dir, const Typefaces& faces)
{
    for (int i = 0; i < kCardFaces; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "card%02d.png", i + 1);
        Canvas canvas(kCard, kCard);
        PaintCardFace(canvas.Cr(), faces, i);
        canvas.SavePng(dir + name, Storage::Alpha);
    }
    Canvas back(kCard, kCard);
    PaintCardBack(back.Cr());
    back.SavePng(dir + "back.png", Storage::Alpha);
    DrawShadow(dir + "shadow.png");
}

} // namespace artgen
