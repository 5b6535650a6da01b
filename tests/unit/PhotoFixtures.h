// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Picture files for the photo tests, made at run time with gdk-pixbuf (and
// ImageMagick's convert where gdk-pixbuf cannot write the format): pictures
// whose upright content is known, JPEGs with an EXIF orientation, a PNG that
// only declares a huge size. Shared by the unit and the platform tests.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace glimmer::testing::photos {

using Bytes = std::vector<std::uint8_t>;

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using PixbufPtr = std::unique_ptr<GdkPixbuf, Unref>;

struct Rgba {
    std::uint8_t R = 0, G = 0, B = 0, A = 255;
};

inline constexpr Rgba Red{220, 30, 30};
inline constexpr Rgba Green{30, 200, 60};
inline constexpr Rgba Blue{30, 60, 220};
inline constexpr Rgba Yellow{240, 220, 40};

// A picture of the size, each pixel from paint.
inline PixbufPtr MakePicture(int width, int height, bool alpha, const std::function<Rgba(int, int)>& paint)
{
    PixbufPtr picture(gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, width, height));
    const int stride = gdk_pixbuf_get_rowstride(picture.get());
    const int channels = gdk_pixbuf_get_n_channels(picture.get());
    guchar* pixels = gdk_pixbuf_get_pixels(picture.get());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba c = paint(x, y);
            guchar* p = pixels + y * stride + x * channels;
            p[0] = c.R;
            p[1] = c.G;
            p[2] = c.B;
            if (alpha)
                p[3] = c.A;
        }
    return picture;
}

// Upright: red top left, green top right, blue bottom left, yellow bottom right.
inline Rgba Quadrant(int width, int height, int x, int y)
{
    const bool right = x >= width / 2, bottom = y >= height / 2;
    return bottom ? (right ? Yellow : Blue) : (right ? Green : Red);
}

// The pixels as a file of the type gdk-pixbuf writes ("jpeg", "png", "bmp",
// "tiff", "webp" with its loader); empty when it cannot.
inline Bytes Encode(GdkPixbuf* picture, const char* type)
{
    gchar* buffer = nullptr;
    gsize size = 0;
    const bool jpeg = std::string(type) == "jpeg";
    char quality[] = "quality", ninety[] = "92";
    char* keys[] = {quality, nullptr};
    char* values[] = {ninety, nullptr};
    if (!gdk_pixbuf_save_to_bufferv(picture, &buffer, &size, type, jpeg ? keys : nullptr, jpeg ? values : nullptr,
                                    nullptr))
        return {};
    Bytes bytes(buffer, buffer + size);
    g_free(buffer);
    return bytes;
}

// The JPEG with an EXIF block right after its start that holds only the orientation (1 to 8).
inline Bytes WithOrientation(const Bytes& jpeg, int orientation)
{
    const auto o = static_cast<std::uint8_t>(orientation);
    // APP1 and its length; "Exif" and two zeros; a little-endian TIFF header
    // whose one IFD (at 8) has one entry: Orientation, a SHORT, count 1, its
    // value; then no next IFD.
    const Bytes exif = {0xFF, 0xE1, 0,    34, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0,
                        1,    0,    0x12, 1,  3,   0,   1,   0,   0, 0, o,   0,   0,  0, 0, 0, 0, 0};
    Bytes out(jpeg.begin(), jpeg.begin() + 2);
    out.insert(out.end(), exif.begin(), exif.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

// Where the upright pixel (x, y) of a width x height picture lies in the
// picture as stored with this EXIF orientation (which shows it upright).
inline std::pair<int, int> StoredAt(int orientation, int width, int height, int x, int y)
{
    switch (orientation) {
    case 2:
        return {width - 1 - x, y};
    case 3:
        return {width - 1 - x, height - 1 - y};
    case 4:
        return {x, height - 1 - y};
    case 5:
        return {y, x};
    case 6:
        return {y, width - 1 - x};
    case 7:
        return {height - 1 - y, width - 1 - x};
    case 8:
        return {height - 1 - y, x};
    default:
        return {x, y};
    }
}

// A JPEG stored so that with its EXIF orientation it shows the quadrants upright.
inline Bytes OrientedQuadrants(int orientation, int width, int height)
{
    const bool turned = orientation >= 5;
    const int storedWidth = turned ? height : width, storedHeight = turned ? width : height;
    std::vector<Rgba> stored(static_cast<std::size_t>(storedWidth * storedHeight));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto [sx, sy] = StoredAt(orientation, width, height, x, y);
            stored[static_cast<std::size_t>(sy * storedWidth + sx)] = Quadrant(width, height, x, y);
        }
    PixbufPtr picture = MakePicture(storedWidth, storedHeight, false, [&](int x, int y) {
        return stored[static_cast<std::size_t>(y * storedWidth + x)];
    });
    return WithOrientation(Encode(picture.get(), "jpeg"), orientation);
}

inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG that declares width x height RGB pixels in its header, followed by a
// little compressed data: a decoder that believed it would need gigabytes.
inline Bytes PngDeclaring(std::uint32_t width, std::uint32_t height)
{
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto chunk = [&png](const char* type, const Bytes& data) {
        const auto put32 = [&png](std::uint32_t v) {
            for (int shift = 24; shift >= 0; shift -= 8)
                png.push_back(static_cast<std::uint8_t>(v >> shift));
        };
        put32(static_cast<std::uint32_t>(data.size()));
        Bytes body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        png.insert(png.end(), body.begin(), body.end());
        put32(Crc32(body.data(), body.size()));
    };
    Bytes header;
    for (const std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<std::uint8_t>(v >> shift));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    chunk("IHDR", header);
    // A stored zlib block of zeros: valid, if far too short.
    Bytes idat = {0x78, 0x01, 0x01, 0x00, 0x04, 0xFF, 0xFB};
    idat.resize(idat.size() + 1024, 0);
    chunk("IDAT", idat);
    return png;
}

// Whether gdk-pixbuf has a loader for the format ("webp", "heif", "avif", ...).
inline bool HasLoader(const std::string& name)
{
    GSList* formats = gdk_pixbuf_get_formats();
    bool found = false;
    for (GSList* f = formats; f != nullptr; f = f->next) {
        gchar* formatName = gdk_pixbuf_format_get_name(static_cast<GdkPixbufFormat*>(f->data));
        found = found || name == formatName;
        g_free(formatName);
    }
    g_slist_free(formats);
    return found;
}

// Converts a file with ImageMagick's convert (extra options before the
// output); false when convert is missing or cannot write the format.
inline bool Convert(const std::string& from, const std::string& options, const std::string& to)
{
    const std::string command = "convert '" + from + "' " + options + " '" + to + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

} // namespace glimmer::testing::photos
