// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The image facility: numbered RGBA pictures in main memory.

#include "sdl/SdlSurface.h"

#include <cstdint>
#include <map>

namespace glimmer {

class SdlImages {
public:
    bool FromMemory(std::int64_t number, const std::uint8_t* bytes, std::size_t size);
    // Handle of a new opaque image filled with the colour; 0 on failure.
    std::int64_t Create(std::int64_t width, std::int64_t height, Colour colour);
    // False when the rectangle does not lie inside the source.
    bool CopyRect(std::int64_t source, std::int64_t target, std::int64_t x, std::int64_t y, std::int64_t width,
                  std::int64_t height);
    void Resize(std::int64_t number, std::int64_t width, std::int64_t height);
    std::int64_t Width(std::int64_t number) const;
    std::int64_t Height(std::int64_t number) const;
    void Free(std::int64_t number);
    void FreeAll();
    // The image's pixels, or null when the number holds none.
    SDL_Surface* Get(std::int64_t number) const;

private:
    std::map<std::int64_t, SurfacePtr> Images;
    // Created images are numbered far above the small numbers the game picks.
    std::int64_t NextHandle = 1000;
};

} // namespace glimmer
