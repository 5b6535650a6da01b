// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One draw of a picture onto the screen, as a frame's draw list holds it, and
// what it does to the pixels under it. The renderer is not asked: a draw
// carries what is known of its picture.

#include "redraw/Damage.h"

#include <cstdint>
#include <optional>

namespace glimmer {

struct Rect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Rgba {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// How a draw's texels meet the pixels under them.
enum class BlendMode {
    Copy,           // they replace the pixels, alpha and all
    Over,           // blended over them by their alpha
    CopyTimesAlpha, // the pixels take colour times alpha: keyed-out texels come out black
};

enum class ScaleMode { Nearest, Linear };

// Everything about a draw but which picture it draws.
struct DrawShape {
    // Of the picture: texels known fully opaque, and its colour when it is
    // all one (it is then drawn as a rectangle of that colour).
    Box OpaqueTexels;
    std::optional<Rgba> SingleColour;
    Rect Source;
    Rect Target;
    BlendMode Blend = BlendMode::Copy;
    std::uint8_t Alpha = 255;
    ScaleMode Scale = ScaleMode::Nearest;
    // Multiplies the texels' colour (255 keeps them as they are): the board
    // under a fading veil, darkened in the same pass as it is drawn.
    std::uint8_t Shade = 255;

    friend bool operator==(const DrawShape&, const DrawShape&) = default;
};

// One draw: a handle to its picture that tells pictures apart, and the rest.
template <typename Handle>
struct Draw : DrawShape {
    Handle Picture{};

    friend bool operator==(const Draw&, const Draw&) = default;
};

// Where the draw lands.
Box Footprint(const DrawShape& draw);

// Where the draw hides whatever was drawn before it: all of it for a
// replacing draw, the opaque texels of a blended one at full intensity.
Box Cover(const DrawShape& draw);

// A picture of one colour is drawn as that colour, its alpha scaled by the
// draw's as a texel's would be.
std::uint8_t ScaledAlpha(std::uint8_t colourAlpha, std::uint8_t drawAlpha);

// The alpha a veil of one colour lays over what is under it, when that colour
// is black (the dimming); -1 for any other overlay.
int BlackVeil(const DrawShape& veil);

} // namespace glimmer
