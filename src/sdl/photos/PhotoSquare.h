// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The arithmetic of a photo made into a card face: the size it is decoded
// at, and the square cut from its middle. Pure.

#include <cstdint>

namespace glimmer {

struct PictureSize {
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};

struct SquareCut {
    std::int64_t X = 0;
    std::int64_t Y = 0;
    std::int64_t Side = 0;
};

// The largest square in the middle of a picture of this size: a landscape
// loses its sides, a portrait its top and bottom (the odd pixel goes to the
// right or the bottom). Empty for an empty picture.
SquareCut CentredSquare(std::int64_t width, std::int64_t height);

// The smallest size of the same shape whose shorter side still covers edge,
// so the decoder may decode at a fraction of the size (JPEG at 1/2, 1/4,
// 1/8); a picture whose shorter side is edge or less keeps its size.
PictureSize CoveringSize(std::int64_t width, std::int64_t height, std::int64_t edge);

} // namespace glimmer
