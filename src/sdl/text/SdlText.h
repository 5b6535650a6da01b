// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text-drawing facility: anti-aliased text with pango and cairo onto the
// pixels of an image, in pixel units.

#include "platform/Text.h"
#include "sdl/images/SdlImages.h"

#include <SDL.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <map>
#include <string>

namespace glimmer {

// Text drawing ends by itself before the image it draws on changes, which
// would leave it writing into pixels that are gone.
class SdlText final : public TextFacility, public ImageWatcher {
public:
    explicit SdlText(const SdlImages& images) : Images(images) {}
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;
    ~SdlText();

    // Adds the rules of a fontconfig file to the font lookup of every later
    // text; false when it cannot be read.
    static bool LoadFontAlias(const std::string& path);
    void font_load(int number, const std::string& family, int points, bool bold) override;
    // Draws onto the image until text_end, which writes the pixels back.
    bool text_begin(std::int64_t image) override;
    void text_end() override;
    void text_font(int number) override;
    void text_colour(Colour colour) override;
    // A language tag for every later layout ("": the system's).
    void text_language(const std::string& tag) override;
    // A factor on every font's size for every later layout.
    void text_scale(double scale) override;
    void text_move_to(double x, double y) override;
    void text_draw(const std::string& text) override;
    void text_paragraph(const std::string& text, std::int64_t width, std::int64_t height, TextAlign align) override;
    double text_width(const std::string& text) override;
    void ImageChanging(const SDL_Surface* image) override;
    void FreeFonts();

private:
    PangoLayout* NewLayout(cairo_t* context, const std::string& text) const;
    cairo_t* MeasuringContext();
    // Shows the layout at the pen, moved down by down pixels.
    void Paint(PangoLayout* layout, double down);
    // The face the current font resolves to first; null without a font.
    PangoFont* PrimaryFont(PangoLayout* layout) const;
    // How far down Draw moves the layout from the pen, in pixels.
    double DrawDown(PangoLayout* layout) const;

    // Points become pixels at the resolution the art was made for, whatever
    // the monitor reports: every picture and text box has a fixed pixel size.
    static constexpr double Dpi = 96.0;
    const SdlImages& Images;
    std::map<int, PangoFontDescription*> Fonts;
    const PangoFontDescription* CurrentFont = nullptr;
    PangoLanguage* CurrentLanguage = nullptr;
    bool Korean = false;
    double Scale = 1.0;
    double Red = 1.0, Green = 1.0, Blue = 1.0, Alpha = 1.0;
    double X = 0.0, Y = 0.0;
    SDL_Surface* Target = nullptr;
    cairo_surface_t* Canvas = nullptr;
    cairo_t* Context = nullptr;
    cairo_surface_t* MeasureCanvas = nullptr;
    cairo_t* MeasureContext = nullptr;
};

} // namespace glimmer
