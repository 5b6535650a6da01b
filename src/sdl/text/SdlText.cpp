// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl/text/SdlText.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>

namespace glimmer {

namespace {

// RGBA32 (straight alpha) to cairo's native-endian premultiplied ARGB and back.
void CopyToCanvas(const SDL_Surface* image, cairo_surface_t* canvas)
{
    cairo_surface_flush(canvas);
    auto* data = cairo_image_surface_get_data(canvas);
    const int stride = cairo_image_surface_get_stride(canvas);
    for (int y = 0; y < image->h; ++y) {
        const auto* from =
            static_cast<const std::uint8_t*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch;
        auto* to = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image->w; ++x, from += 4) {
            const std::uint32_t a = from[3];
            const std::uint32_t r = from[0] * a / 255, g = from[1] * a / 255, b = from[2] * a / 255;
            to[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    cairo_surface_mark_dirty(canvas);
}

void CopyFromCanvas(cairo_surface_t* canvas, SDL_Surface* image)
{
    cairo_surface_flush(canvas);
    const auto* data = cairo_image_surface_get_data(canvas);
    const int stride = cairo_image_surface_get_stride(canvas);
    for (int y = 0; y < image->h; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        auto* to = static_cast<std::uint8_t*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch;
        for (int x = 0; x < image->w; ++x, to += 4) {
            const std::uint32_t pixel = from[x];
            const std::uint32_t a = pixel >> 24;
            const auto unmultiply = [a](std::uint32_t channel) {
                return static_cast<std::uint8_t>(a == 0 ? 0
                                                        : std::min<std::uint32_t>(255, (channel * 255 + a / 2) / a));
            };
            to[0] = unmultiply((pixel >> 16) & 0xFFu);
            to[1] = unmultiply((pixel >> 8) & 0xFFu);
            to[2] = unmultiply(pixel & 0xFFu);
            to[3] = static_cast<std::uint8_t>(a);
        }
    }
}

// Pango tags a run with its text's language only where that language is
// written in the run's script: Chinese and Japanese Han runs carry their
// language, and the font alias puts their face first; Hanja in a Korean text
// come with no language at all. So a Korean text asks for this family too,
// after the game's own, and the alias puts the Korean face first for it.
constexpr const char* KoreanHanFamily = "Glimmerdeck Hanja";

PangoAlignment PangoAlign(TextAlign align)
{
    switch (align) {
    case TextAlign::Centre:
        return PANGO_ALIGN_CENTER;
    case TextAlign::Right:
        return PANGO_ALIGN_RIGHT;
    case TextAlign::Left:
    case TextAlign::Justified:
        break;
    }
    return PANGO_ALIGN_LEFT;
}

int PangoUnits(std::int64_t pixels)
{
    return static_cast<int>(std::clamp<std::int64_t>(pixels, 0, 1 << 20)) * PANGO_SCALE;
}

} // namespace

SdlText::~SdlText()
{
    text_end();
    FreeFonts();
    if (MeasureContext != nullptr)
        cairo_destroy(MeasureContext);
    if (MeasureCanvas != nullptr)
        cairo_surface_destroy(MeasureCanvas);
}

bool SdlText::LoadFontAlias(const std::string& path)
{
    PangoFontMap* map = pango_cairo_font_map_get_default();
    FcConfig* config = FcConfigGetCurrent();
    if (!PANGO_IS_FC_FONT_MAP(map) || config == nullptr ||
        FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.c_str()), FcFalse) == FcFalse)
        return false;
    // Pango may have set up its own configuration already; give it this one.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    return true;
}

void SdlText::font_load(int number, const std::string& family, int points, bool bold)
{
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, family.c_str());
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    const double pixels = std::clamp(points * Dpi / 72.0, 1.0, 4096.0);
    pango_font_description_set_absolute_size(font, pixels * PANGO_SCALE);
    if (auto found = Fonts.find(number); found != Fonts.end()) {
        if (CurrentFont == found->second)
            CurrentFont = font;
        pango_font_description_free(found->second);
        found->second = font;
    } else {
        Fonts[number] = font;
    }
}

void SdlText::ImageChanging(const SDL_Surface* image)
{
    if (Context != nullptr && Target == image)
        text_end();
}

void SdlText::FreeFonts()
{
    for (auto& [number, font] : Fonts)
        pango_font_description_free(font);
    Fonts.clear();
    CurrentFont = nullptr;
}

bool SdlText::text_begin(std::int64_t number)
{
    text_end();
    SDL_Surface* image = Images.Get(number);
    if (image == nullptr)
        return false;
    Canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image->w, image->h);
    if (cairo_surface_status(Canvas) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(Canvas);
        Canvas = nullptr;
        return false;
    }
    CopyToCanvas(image, Canvas);
    Context = cairo_create(Canvas);
    Target = image;
    return true;
}

void SdlText::text_end()
{
    if (Context == nullptr)
        return;
    cairo_destroy(Context);
    CopyFromCanvas(Canvas, Target);
    cairo_surface_destroy(Canvas);
    Context = nullptr;
    Canvas = nullptr;
    Target = nullptr;
}

void SdlText::text_font(int number)
{
    const auto found = Fonts.find(number);
    CurrentFont = found != Fonts.end() ? found->second : nullptr;
}

void SdlText::text_colour(glimmer::Colour colour)
{
    Red = (colour & 0xFFu) / 255.0;
    Green = ((colour >> 8) & 0xFFu) / 255.0;
    Blue = ((colour >> 16) & 0xFFu) / 255.0;
    Alpha = ((colour >> 24) & 0xFFu) / 255.0;
}

void SdlText::text_language(const std::string& tag)
{
    PangoLanguage* language = tag.empty() ? nullptr : pango_language_from_string(tag.c_str());
    const std::string name = language == nullptr ? "" : pango_language_to_string(language);
    Korean = name.substr(0, name.find('-')) == "ko";
    // Only the faces of Han text depend on the language; every other text
    // keeps the system's, so it draws as it always did and pango keeps the
    // faces it chose (choosing them for another language takes long).
    const bool han = language != nullptr && (Korean || pango_language_includes_script(language, PANGO_SCRIPT_HAN));
    CurrentLanguage = han ? language : nullptr;
}

void SdlText::text_scale(double scale)
{
    Scale = scale > 0.0 ? scale : 1.0;
}

void SdlText::text_move_to(double x, double y)
{
    X = x;
    Y = y;
}

namespace {

// Korean is read in words with spaces between them, but pango breaks Hangul
// between any two syllables: a WORD JOINER between the syllables of a word
// leaves the spaces as the only places to break.
constexpr const char* WordJoiner = "\u2060";

// A Hangul syllable, U+AC00 to U+D7A3, is three bytes in UTF-8.
bool HangulSyllableAt(const std::string& text, std::size_t at)
{
    if (at + 3 > text.size()) {
        return false;
    }
    const auto byte = [&text, at](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned code = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    return (byte(0) & 0xF0u) == 0xE0u && code >= 0xAC00u && code <= 0xD7A3u;
}

std::string JoinHangulWords(const std::string& text)
{
    std::string joined;
    bool afterSyllable = false;
    for (std::size_t at = 0; at < text.size();) {
        if (HangulSyllableAt(text, at)) {
            if (afterSyllable) {
                joined += WordJoiner;
            }
            joined.append(text, at, 3);
            at += 3;
            afterSyllable = true;
        } else {
            joined += text[at++];
            afterSyllable = false;
        }
    }
    return joined;
}

} // namespace

PangoLayout* SdlText::NewLayout(cairo_t* context, const std::string& text) const
{
    PangoLayout* layout = pango_cairo_create_layout(context);
    // The language picks the fallback face, and so the glyph forms, of Han text.
    if (CurrentLanguage != nullptr)
        pango_context_set_language(pango_layout_get_context(layout), CurrentLanguage);
    if (CurrentFont != nullptr && (Korean || Scale != 1.0)) {
        PangoFontDescription* font = pango_font_description_copy(CurrentFont);
        if (Korean) {
            const std::string families = std::string(pango_font_description_get_family(font)) + "," + KoreanHanFamily;
            pango_font_description_set_family(font, families.c_str());
        }
        if (Scale != 1.0) {
            // Drawn at the larger size, not blown up: the edges stay one pixel wide.
            const double size = pango_font_description_get_size(CurrentFont) * Scale;
            pango_font_description_set_absolute_size(font, std::clamp(size, 1.0, 4096.0 * PANGO_SCALE));
        }
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
    } else if (CurrentFont != nullptr) {
        pango_layout_set_font_description(layout, CurrentFont);
    }
    const std::string shown = Korean ? JoinHangulWords(text) : text;
    pango_layout_set_text(layout, shown.c_str(), static_cast<int>(shown.size()));
    return layout;
}

PangoFont* SdlText::PrimaryFont(PangoLayout* layout) const
{
    const PangoFontDescription* font = pango_layout_get_font_description(layout);
    return font == nullptr ? nullptr : pango_context_load_font(pango_layout_get_context(layout), font);
}

double SdlText::DrawDown(PangoLayout* layout) const
{
    // The baseline stays where the game's own face puts it: a fallback face
    // with a taller line (Han, Kana, Arabic) would otherwise push the text
    // down onto the line below. The top-left corner is still that of
    // everything the text draws: an accent that rises above the line's
    // logical top (the caron of "Č") moves the line down.
    PangoRectangle ink{};
    PangoRectangle logical{};
    pango_layout_get_extents(layout, &ink, &logical);
    const int baseline = pango_layout_get_baseline(layout);
    PangoFont* primary = PrimaryFont(layout);
    if (primary == nullptr)
        return std::max(0, logical.y - ink.y) / static_cast<double>(PANGO_SCALE);
    PangoFontMetrics* metrics = pango_font_get_metrics(primary, nullptr);
    const int lift = baseline - pango_font_metrics_get_ascent(metrics);
    pango_font_metrics_unref(metrics);
    // A line that mixes the game's face with a fallback's (Latin words in a
    // Japanese line) keeps the baseline of the game's face: only its own
    // letters' accents move it, as in a line of those letters alone, and no
    // ink rises out of the top of the image.
    int primaryTop = 0;
    bool primaryRuns = false, otherRuns = false;
    for (GSList* run = pango_layout_get_line_readonly(layout, 0)->runs; run != nullptr; run = run->next) {
        auto* item = static_cast<PangoGlyphItem*>(run->data);
        if (item->item->analysis.font != primary) {
            otherRuns = true;
            continue;
        }
        PangoRectangle runInk{};
        pango_glyph_string_extents(item->glyphs, primary, &runInk, nullptr);
        primaryTop = primaryRuns ? std::min(primaryTop, runInk.y) : runInk.y;
        primaryRuns = true;
    }
    g_object_unref(primary);
    if (!primaryRuns || !otherRuns)
        return std::max(-lift, logical.y - ink.y) / static_cast<double>(PANGO_SCALE);
    const double down = std::max(-lift, logical.y - (baseline + primaryTop)) / static_cast<double>(PANGO_SCALE);
    return std::max(down, -Y - ink.y / static_cast<double>(PANGO_SCALE));
}

void SdlText::Paint(PangoLayout* layout, double down)
{
    cairo_set_source_rgba(Context, Red, Green, Blue, Alpha);
    cairo_move_to(Context, X, Y + down);
    pango_cairo_show_layout(Context, layout);
}

void SdlText::text_draw(const std::string& text)
{
    if (Context == nullptr)
        return;
    PangoLayout* layout = NewLayout(Context, text);
    Paint(layout, DrawDown(layout));
    g_object_unref(layout);
}

void SdlText::text_paragraph(const std::string& text, std::int64_t width, std::int64_t height, TextAlign align)
{
    if (Context == nullptr || width <= 0 || height <= 0)
        return;
    PangoLayout* layout = NewLayout(Context, text);
    pango_layout_set_width(layout, PangoUnits(width));
    pango_layout_set_height(layout, PangoUnits(height));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    pango_layout_set_alignment(layout, PangoAlign(align));
    pango_layout_set_justify(layout, align == TextAlign::Justified);
    // Glyph ink may reach past the lines' logical box; the box is the limit.
    cairo_save(Context);
    cairo_rectangle(Context, X, Y, static_cast<double>(width), static_cast<double>(height));
    cairo_clip(Context);
    Paint(layout, 0.0);
    cairo_restore(Context);
    g_object_unref(layout);
}

cairo_t* SdlText::MeasuringContext()
{
    if (Context != nullptr)
        return Context;
    if (MeasureContext == nullptr) {
        MeasureCanvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        MeasureContext = cairo_create(MeasureCanvas);
    }
    return MeasureContext;
}

double SdlText::text_width(const std::string& text)
{
    PangoLayout* layout = NewLayout(MeasuringContext(), text);
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

} // namespace glimmer
