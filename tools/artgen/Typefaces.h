// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two typefaces the pictures use, loaded from their files alone so the
// machine's font setup cannot change a single pixel.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>

namespace artgen {

inline constexpr const char* kLatoBlackFile = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
inline constexpr const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

enum class Face { LatoBlack, Emoji };

class Typefaces {
public:
    // Throws with a clear message when a font file is missing or unusable.
    Typefaces();
    ~Typefaces();
    Typefaces(const Typefaces&) = delete;
    Typefaces& operator=(const Typefaces&) = delete;

    // A one-line layout of the text in the face at a size in pixels, for this context.
    PangoLayout* Layout(cairo_t* cr, Face face, double pixels, const std::string& text) const;

private:
    PangoFontMap* fontMap_;
};

// Ink extents of a layout, in pixels.
struct Ink {
    double x, y, width, height;
};
Ink InkOf(PangoLayout* layout);

// Adds the outline of the text to the current path, its ink centred on (cx, cy).
void TextPathCentred(cairo_t* cr, const Typefaces& faces, double pixels, const std::string& text, double cx, double cy);

// Paints an emoji (or any text in the emoji face) so that its ink fits a square of the
// given size centred on (cx, cy).
void PaintEmoji(cairo_t* cr, const Typefaces& faces, const std::string& emoji, double cx, double cy, double size);

} // namespace artgen
