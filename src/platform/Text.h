// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text drawn onto images and measured, in numbered fonts.

#include "platform/Colour.h"

#include <cstdint>
#include <string>

namespace glimmer {

enum class TextAlign { Left, Centre, Right, Justified };

class TextFacility {
public:
    virtual ~TextFacility() = default;

    virtual void font_load(int number, const std::string& family, int points, bool bold) = 0;
    virtual bool text_begin(std::int64_t image) = 0;
    virtual void text_end() = 0;
    virtual void text_font(int number) = 0;
    virtual void text_colour(Colour colour) = 0;
    // The language of the texts drawn and measured from now on, a tag such as
    // "zh-TW" (empty: the system's), so Han text takes its own glyph forms.
    virtual void text_language(const std::string& tag) = 0;
    // Every font draws and measures at scale times its point size from now on
    // (1: as loaded), so a text of a larger overlay keeps sharp edges.
    virtual void text_scale(double scale) = 0;
    virtual void text_move_to(double x, double y) = 0;
    virtual void text_draw(const std::string& text) = 0;
    virtual void text_paragraph(const std::string& text, std::int64_t width, std::int64_t height, TextAlign align) = 0;
    virtual double text_width(const std::string& text) = 0;
};

} // namespace glimmer
