// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads a picture's size from its header, as a decoder would find it:
// PNG, JPEG, or the "FAKEIMG WxH" pictures that tests pack.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace glimmer::testing {

struct PictureSize {
    std::int64_t Width;
    std::int64_t Height;
};

std::optional<PictureSize> DecodedSize(const std::uint8_t* bytes, std::size_t size);
// A stand-in picture of the given size for fixture packs.
std::string FakePicture(std::int64_t width, std::int64_t height);

} // namespace glimmer::testing
