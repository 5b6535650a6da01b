// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Typefaces.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace artgen {
namespace {

// Turns fontconfig's false return into an exception; the config stays the caller's to free.
void AddFontFile(FcConfig* config, const char* path)
{
    if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path)))
        throw std::runtime_error(std::string("font missing or unreadable: ") + path +
                                 " (install fonts-lato and fonts-noto-color-emoji)");
}

} // namespace

// The font map gets a config created empty and given just the two files, so Pango cannot
// substitute a system font.
Typefaces::Typefaces() : fontMap_(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT))
{
    if (!fontMap_)
        throw std::runtime_error("pango has no FreeType font map");
    FcConfig* config = FcConfigCreate();
    // A constructor that throws never reaches the destructor, so the config and the font map are
    // released by hand here before rethrowing.
    try {
        AddFontFile(config, kLatoBlackFile);
        AddFontFile(config, kEmojiFile);
    } catch (...) {
        FcConfigDestroy(config);
        g_object_unref(fontMap_);
        throw;
    }
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config);
    // The font map holds its own reference to the config, so this one can go.
    FcConfigDestroy(config);
}

Typefaces::~Typefaces()
{
    g_object_unref(fontMap_);
}

// Hands back a new reference: the caller must g_object_unref the layout, as TextPathCentred and
// PaintEmoji do.
PangoLayout* Typefaces::Layout(cairo_t* cr, Face face, double pixels, const std::string& text) const
{
    PangoContext* context = pango_font_map_create_context(fontMap_);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Hinting would snap outlines and advances to whole pixels, so shapes and spacing would not
    // scale evenly with the size.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Takes over the transformation and target of cr, so a layout belongs with the context it was
    // made for.
    pango_cairo_update_context(cr, context);

    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);
    PangoFontDescription* description = pango_font_description_new();
    if (face == Face::LatoBlack) {
        pango_font_description_set_family(description, "Lato");
        pango_font_description_set_weight(description, PANGO_WEIGHT_HEAVY);
    } else {
        pango_font_description_set_family(description, "Noto Color Emoji");
    }
    // An absolute size is in Pango units rather than points, so no screen resolution enters into
    // it: 66 pixels becomes 66 * 1024 = 67584.
    pango_font_description_set_absolute_size(description, pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// The rectangle is relative to the layout's origin, so x and y are seldom zero and callers must
// subtract them when placing the ink.
Ink InkOf(PangoLayout* layout)
{
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    return {static_cast<double>(ink.x) / PANGO_SCALE, static_cast<double>(ink.y) / PANGO_SCALE,
            static_cast<double>(ink.width) / PANGO_SCALE, static_cast<double>(ink.height) / PANGO_SCALE};
}

void TextPathCentred(cairo_t* cr, const Typefaces& faces, double pixels, const std::string& text, double cx, double cy)
{
    PangoLayout* layout = faces.Layout(cr, Face::LatoBlack, pixels, text);
    const Ink ink = InkOf(layout);
    // With cx = 339, ink.x = 2 and a width of 100, the origin goes to 287, so the ink runs from
    // 289 to 389 around 339.
    cairo_move_to(cr, cx - ink.x - ink.width / 2, cy - ink.y - ink.height / 2);
    pango_cairo_layout_path(cr, layout);
    g_object_unref(layout);
}

void PaintEmoji(cairo_t* cr, const Typefaces& faces, const std::string& emoji, double cx, double cy, double size)
{
    // The colour font holds bitmaps of one size and their boxes include blank
    // margins: draw at that size, find the visible pixels, and scale those to fit.
    constexpr double kStrike = 109;
    constexpr int kScratch = 192;
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScratch, kScratch);
    cairo_t* s = cairo_create(scratch);
    PangoLayout* layout = faces.Layout(s, Face::Emoji, kStrike, emoji);
    // A missing glyph may be drawn as a placeholder box, whose pixels would pass the scan below,
    // so the count is checked too. It must be read before the layout is released.
    const int unknown = pango_layout_get_unknown_glyphs_count(layout);
    const Ink ink = InkOf(layout);
    cairo_move_to(s, (kScratch - ink.width) / 2 - ink.x, (kScratch - ink.height) / 2 - ink.y);
    pango_cairo_show_layout(s, layout);
    g_object_unref(layout);
    cairo_destroy(s);
    // Cairo may hold back drawing; the flush is needed before the pixels are read directly.
    cairo_surface_flush(scratch);

    const int stride = cairo_image_surface_get_stride(scratch);
    const unsigned char* data = cairo_image_surface_get_data(scratch);
    // The box starts inside out so the first visible pixel sets all four sides; right stays -1 if
    // there is none.
    int left = kScratch, top = kScratch, right = -1, bottom = -1;
    for (int y = 0; y < kScratch; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        // ARGB32 keeps alpha in the top byte of each native-endian word. Pixels with alpha 24 or
        // less count as blank, so a faint fringe does not widen the box.
        for (int x = 0; x < kScratch; ++x)
            if ((row[x] >> 24) > 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (unknown > 0 || right < 0) {
        cairo_surface_destroy(scratch);
        throw std::runtime_error("the emoji font has no picture for " + emoji);
    }
    // Both ends are inclusive, hence the + 1: left 40 and right 139 give a width of 100. With a
    // height of 80 and size 50 the scale is 0.5, the longer side deciding.
    const double width = right - left + 1, height = bottom - top + 1;
    const double scale = size / std::max(width, height);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // Puts the middle of the visible box on the translated origin; the offsets are in scratch
    // pixels because the scale is already set.
    cairo_set_source_surface(cr, scratch, -left - width / 2, -top - height / 2);
    // The filter belongs to the current source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(scratch);
}

} // namespace artgen
