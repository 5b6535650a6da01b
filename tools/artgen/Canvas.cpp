// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace artgen {
namespace {

// Turns cairo drawings into PNG and JPEG files at one shared picture scale, and supplies the blur
// and the random numbers the drawings use. The scale is read when a canvas is made, when a surface
// is blurred and again when a PNG is named, so it must be set before a canvas is made and stay put
// until that canvas is saved. Both savers copy the surface into tightly packed straight rows
// first, then open the output and hand those rows to libpng or libjpeg. Failures the code detects
// are thrown as std::runtime_error.
double pictureScale = 1.0;

// Rounds to the nearest pixel, halves away from zero: 5 at 1.5x is 7.5 and becomes 8.
int AtScale(double pixels)
{
    return static_cast<int>(std::lround(pixels * pictureScale));
}

// "dir/menu.png" at 2x is "dir/menu@2x.png".
std::string ScaledPath(const std::string& path)
{
    if (pictureScale == 1.0)
        return path;
    const double whole = std::floor(pictureScale);
    std::string factor = std::to_string(static_cast<int>(whole));
    // SetPictureScale admits no fraction but a half, so 2.5 gives "2" and then "2.5".
    if (pictureScale != whole)
        factor += ".5";
    const std::size_t dot = path.rfind('.');
    // A dot with a slash after it belongs to a directory, not an extension: "a.b/menu" at 2x
    // becomes "a.b/menu@2x".
    const std::size_t at = dot == std::string::npos || path.find('/', dot) != std::string::npos ? path.size() : dot;
    return path.substr(0, at) + "@" + factor + "x" + path.substr(at);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenForWriting(const std::string& path)
{
    File file(std::fopen(path.c_str(), "wb"));
    if (!file)
        throw std::runtime_error("cannot write " + path);
    return file;
}

std::uint8_t Unpremultiply(std::uint8_t channel, std::uint8_t alpha)
{
    // Nothing can be recovered from a fully transparent pixel, and dividing by its alpha would
    // fail.
    if (alpha == 0)
        return 0;
    // Adding half of alpha rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. The cap keeps a channel larger than its alpha from wrapping in eight bits.
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
}

// Straight RGB(A) rows from the premultiplied native-endian ARGB32 surface.
std::vector<std::uint8_t> StraightPixels(cairo_surface_t* surface, int channels)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<std::uint8_t> out(static_cast<size_t>(width) * height * channels);
    size_t o = 0;
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes and may include padding, so the row is found on the byte pointer
        // before the cast to pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            auto a = static_cast<std::uint8_t>(p >> 24);
            auto r = static_cast<std::uint8_t>(p >> 16);
            auto g = static_cast<std::uint8_t>(p >> 8);
            auto b = static_cast<std::uint8_t>(p);
            if (channels == 4) {
                out[o++] = Unpremultiply(r, a);
                out[o++] = Unpremultiply(g, a);
                out[o++] = Unpremultiply(b, a);
                out[o++] = a;
            } else {
                // Opaque pictures are composed over opaque ground; black stands for
                // transparency in the game, so lift it to the darkest grey.
                if (r == 0 && g == 0 && b == 0)
                    r = g = b = 1;
                out[o++] = r;
                out[o++] = g;
                out[o++] = b;
            }
        }
    }
    return out;
}

// Averages each row or column in place with a sliding sum, so the cost per pixel does not grow
// with the radius. Reads beyond either end repeat the edge value.
void BoxBlurChannel(std::vector<int>& values, int width, int height, int radius, bool horizontal)
{
    std::vector<int> line(static_cast<size_t>(horizontal ? width : height));
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const int span = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> int& {
            const int c = std::clamp(i, 0, length - 1);
            return horizontal ? values[static_cast<size_t>(l) * width + c] : values[static_cast<size_t>(c) * width + l];
        };
        int sum = 0;
        // Primes the sum with the window centred one place before the start, 2 * radius + 1
        // values, so that the first step below slides it onto index 0.
        for (int i = -radius - 1; i < radius; ++i)
            sum += at(i);
        for (int i = 0; i < length; ++i) {
            sum += at(i + radius) - at(i - radius - 1);
            line[static_cast<size_t>(i)] = (sum + span / 2) / span;
        }
        for (int i = 0; i < length; ++i)
            at(i) = line[static_cast<size_t>(i)];
    }
}

} // namespace

void SetPictureScale(double scale)
{
    // Exact comparison works here because these four values have exact binary forms.
    if (scale != 1.0 && scale != 1.5 && scale != 2.0 && scale != 2.5)
        throw std::runtime_error("pictures are drawn at 1x, 1.5x, 2x or 2.5x");
    pictureScale = scale;
}

double PictureScale()
{
    return pictureScale;
}

Canvas::Canvas(int width, int height)
    : width_(AtScale(width)), height_(AtScale(height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)), cr_(cairo_create(surface_))
{
    // cairo_create on a failed surface returns a context in an error state, so this one check
    // covers both objects.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a drawing surface");
    if (pictureScale != 1.0)
        cairo_scale(cr_, pictureScale, pictureScale);
}

Canvas::~Canvas()
{
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::SavePng(const std::string& name, Storage storage) const
{
    const std::string path = ScaledPath(name);
    const int channels = storage == Storage::Alpha ? 4 : 3;
    std::vector<std::uint8_t> pixels = StraightPixels(surface_, channels);
    File file = OpenForWriting(path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng could not start for " + path);
    }
    // libpng reports errors by jumping back here, so this must precede the writing calls. The
    // pixels, path and file exist already, and the throw releases them normally.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed writing " + path);
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y)
        png_write_row(png, pixels.data() + static_cast<size_t>(y) * width_ * channels);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // FileCloser ignores the result of fclose, so buffered data is flushed here, where a full disk
    // can still be reported.
    if (std::fflush(file.get()) != 0)
        throw std::runtime_error("cannot finish writing " + path);
}

// Unlike SavePng, writes to the path exactly as given, with no scale suffix.
void Canvas::SaveJpeg(const std::string& path, int quality) const
{
    std::vector<std::uint8_t> pixels = StraightPixels(surface_, 3);
    File file = OpenForWriting(path);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    // The error manager must be in place before jpeg_create_compress, which may already report
    // through it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file.get());
    cinfo.image_width = static_cast<JDIMENSION>(width_);
    cinfo.image_height = static_cast<JDIMENSION>(height_);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space and overwrite earlier settings, so the colour space is
    // set before this call and the quality after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which both picks the row and ends the loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = pixels.data() + static_cast<size_t>(cinfo.next_scanline) * width_ * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    if (std::fflush(file.get()) != 0)
        throw std::runtime_error("cannot finish writing " + path);
}

void BlurSurface(cairo_surface_t* surface, int unscaledRadius)
{
    const int radius = AtScale(unscaledRadius);
    if (radius <= 0)
        return;
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<int> channel(static_cast<size_t>(width) * height);
    // Takes the four bytes of a pixel one at a time. Blurring premultiplied values lets
    // transparent pixels add no colour, and equal rounding keeps each colour at or below its
    // alpha.
    for (int shift = 0; shift < 32; shift += 8) {
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x)
                channel[static_cast<size_t>(y) * width + x] = static_cast<int>((row[x] >> shift) & 0xFF);
        }
        // Each pass spreads by the radius, so radius 6 at 1x reaches 18 pixels.
        for (int pass = 0; pass < 3; ++pass) {
            BoxBlurChannel(channel, width, height, radius, true);
            BoxBlurChannel(channel, width, height, radius, false);
        }
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                const auto v = static_cast<std::uint32_t>(channel[static_cast<size_t>(y) * width + x]);
                // Replaces only the current byte; the average of values from 0 to 255 stays in
                // that range and cannot spill into its neighbours.
                row[x] = (row[x] & ~(0xFFu << shift)) | (v << shift);
            }
        }
    }
    // Tells cairo that the pixels changed behind its back, so it drops anything it cached from
    // them.
    cairo_surface_mark_dirty(surface);
}

std::uint64_t Rng::Next()
{
    // Unsigned overflow wraps by definition, and the odd step visits every 64-bit state before
    // repeating.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::Uniform(double low, double high)
{
    // Keeps the top 53 bits, which a double holds exactly, and divides by 2 to the 53rd. A draw at
    // the halfway point between 2 and 6 gives 2 + 4 * 0.5 = 4.
    return low + (high - low) * static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

} // namespace artgen
