// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl/photos/PhotoSquare.h"

#include <algorithm>

namespace glimmer {

SquareCut CentredSquare(std::int64_t width, std::int64_t height)
{
    if (width <= 0 || height <= 0)
        return {};
    const std::int64_t side = std::min(width, height);
    return {(width - side) / 2, (height - side) / 2, side};
}

PictureSize CoveringSize(std::int64_t width, std::int64_t height, std::int64_t edge)
{
    if (width <= 0 || height <= 0 || edge <= 0 || std::min(width, height) <= edge)
        return {width, height};
    // The shorter side becomes edge; the longer one is rounded up, so the
    // square cut from the middle still has edge pixels.
    if (width <= height)
        return {edge, (height * edge + width - 1) / width};
    return {(width * edge + height - 1) / height, edge};
}

} // namespace glimmer
