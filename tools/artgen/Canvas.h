// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A drawing surface for the art generator and the ways it is written to disk.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace artgen {

// How a picture is stored: with its own alpha, or opaque for sprites that the game
// keys by black or copies whole.
enum class Storage { Alpha, Opaque };

// The scale of every canvas made from now on (1 at first): a canvas of w by h is
// w * scale by h * scale pixels and its context is scaled alike, so a picture is
// drawn in its 1x units and comes out sharp at the larger size. A picture saved
// at another scale than 1 is named with "@<scale>x" before its extension
// ("menu@2x.png", "menu@1.5x.png"), the names the game looks for.
void SetPictureScale(double scale);
double PictureScale();

// An ARGB32 cairo surface with its context, transparent when made.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // In pixels, at the picture scale of its making.
    int Width() const { return width_; }
    int Height() const { return height_; }
    cairo_t* Cr() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_; }

    // Writes a PNG without time stamps; Opaque drops alpha and lifts pure black,
    // which the game would treat as transparent.
    void SavePng(const std::string& path, Storage storage) const;
    // Writes a baseline JPEG of the given quality (opaque).
    void SaveJpeg(const std::string& path, int quality) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Gaussian-like blur of every (premultiplied) channel: three box passes of the
// radius, given in 1x pixels and blurring as far at the picture scale.
void BlurSurface(cairo_surface_t* surface, int radius);

// Deterministic pseudo-random numbers (SplitMix64), so every run draws the same pictures.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // Uniform in [low, high).
    double Uniform(double low, double high);

private:
    std::uint64_t state_;
};

} // namespace artgen
