// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ImageSize.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace glimmer::testing {

namespace {

std::uint32_t BigEndian32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

std::uint32_t BigEndian16(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} << 8 | p[1];
}

std::optional<PictureSize> JpegSize(const std::uint8_t* bytes, std::size_t size)
{
    std::size_t at = 2;
    while (at + 9 < size) {
        if (bytes[at] != 0xFF) {
            return std::nullopt;
        }
        const std::uint8_t marker = bytes[at + 1];
        const std::uint32_t length = BigEndian16(bytes + at + 2);
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            return PictureSize{BigEndian16(bytes + at + 7), BigEndian16(bytes + at + 5)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureSize> DecodedSize(const std::uint8_t* bytes, std::size_t size)
{
    static const std::uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size >= 24 && std::memcmp(bytes, png, sizeof png) == 0) {
        return PictureSize{BigEndian32(bytes + 16), BigEndian32(bytes + 20)};
    }
    if (size >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
        return JpegSize(bytes, size);
    }
    const std::string text(reinterpret_cast<const char*>(bytes), std::min<std::size_t>(size, 40));
    long long w = 0;
    long long h = 0;
    if (std::sscanf(text.c_str(), "FAKEIMG %lldx%lld", &w, &h) == 2 && w > 0 && h > 0) {
        return PictureSize{w, h};
    }
    return std::nullopt;
}

std::string FakePicture(std::int64_t width, std::int64_t height)
{
    return "FAKEIMG " + std::to_string(width) + "x" + std::to_string(height);
}

} // namespace glimmer::testing
