// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pictures held in memory, and text drawn onto them.

#include "platform/Screen.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace glimmer {

enum class TextAlign { Left, Centre, Right, Justified };

class ImageFacility {
public:
    virtual ~ImageFacility() = default;

    virtual bool image_from_memory(std::int64_t number, const std::uint8_t* bytes, std::size_t size) = 0;
    // Returns the handle of a new opaque image filled with the colour, 0 on failure.
    virtual std::int64_t image_create(std::int64_t width, std::int64_t height, Colour colour) = 0;
    virtual bool image_copy_rect(std::int64_t source, std::int64_t target, std::int64_t x, std::int64_t y,
                                 std::int64_t width, std::int64_t height) = 0;
    virtual void image_resize(std::int64_t number, std::int64_t width, std::int64_t height) = 0;
    virtual std::int64_t image_width(std::int64_t number) = 0;
    virtual std::int64_t image_height(std::int64_t number) = 0;
    virtual void image_free(std::int64_t number) = 0;
};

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
    virtual void text_move_to(double x, double y) = 0;
    virtual void text_draw(const std::string& text) = 0;
    virtual void text_paragraph(const std::string& text, std::int64_t width, std::int64_t height, TextAlign align) = 0;
    virtual double text_width(const std::string& text) = 0;
};

} // namespace glimmer
