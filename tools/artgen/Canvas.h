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

// An ARGB32 cairo surface with its context, transparent when made.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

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

// Gaussian-like blur of every (premultiplied) channel: three box passes of the radius.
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
