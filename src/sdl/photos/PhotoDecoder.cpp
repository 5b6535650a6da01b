// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl/photos/PhotoDecoder.h"

#include "sdl/photos/CardFrame.h"
#include "sdl/photos/PhotoSquare.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace glimmer {

namespace {

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using LoaderPtr = std::unique_ptr<GdkPixbufLoader, ObjectUnref>;
using PixbufPtr = std::unique_ptr<GdkPixbuf, ObjectUnref>;

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;

struct CairoDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using CairoPtr = std::unique_ptr<cairo_t, CairoDestroy>;

// What the size-prepared callback learns and decides.
struct Sizing {
    std::int64_t Edge = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    bool TooLarge = false;
    bool NotAPhoto = false;
};

// The loader's format's name; empty while it has none.
std::string FormatOf(GdkPixbufLoader* loader)
{
    GdkPixbufFormat* format = gdk_pixbuf_loader_get_format(loader);
    if (format == nullptr)
        return {};
    gchar* name = gdk_pixbuf_format_get_name(format);
    std::string text = name != nullptr ? name : "";
    g_free(name);
    return text;
}

std::uint32_t BigEndian(const std::uint8_t* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | at[i];
    return value;
}

bool JpegHasItsEnd(const std::uint8_t* bytes, std::size_t size)
{
    constexpr std::uint8_t Marker = 0xFF, StartOfScan = 0xDA, EndOfImage = 0xD9;
    // The segments before the first scan, skipped by their lengths: an EXIF
    // thumbnail in them has an end marker of its own.
    std::size_t at = 2;
    for (;;) {
        while (at < size && bytes[at] == Marker && at + 1 < size && bytes[at + 1] == Marker)
            ++at;
        if (at + 4 > size || bytes[at] != Marker)
            return false;
        const std::uint8_t type = bytes[at + 1];
        if (type == StartOfScan)
            break;
        // Markers that stand alone: TEM and the restarts.
        if (type == 0x01 || (type >= 0xD0 && type <= 0xD7)) {
            at += 2;
            continue;
        }
        at += 2 + BigEndian(bytes + at + 2, 2);
    }
    // In the coded data a 0xFF is always followed by 0 or a restart, so the
    // end marker found after the first scan is the picture's own.
    for (std::size_t i = at + 2; i + 1 < size; ++i)
        if (bytes[i] == Marker && bytes[i + 1] == EndOfImage)
            return true;
    return false;
}

bool PngHasItsEnd(const std::uint8_t* bytes, std::size_t size)
{
    constexpr std::size_t Signature = 8, ChunkFrame = 12;
    std::size_t at = Signature;
    while (at + ChunkFrame <= size) {
        const std::uint32_t length = BigEndian(bytes + at, 4);
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0)
            return true;
        if (length > size - at - ChunkFrame)
            return false;
        at += ChunkFrame + length;
    }
    return false;
}

// The loader has read the picture's header: too many pixels stops it there
// (a size of 0 ends the load before any pixel is allocated); otherwise it
// decodes at the smallest size that covers the card, which JPEG does with
// libjpeg's scaled decoding.
void OnSizePrepared(GdkPixbufLoader* loader, gint width, gint height, gpointer data)
{
    auto& sizing = *static_cast<Sizing*>(data);
    sizing.Width = width;
    sizing.Height = height;
    sizing.NotAPhoto = !IsPhotoFormat(FormatOf(loader));
    sizing.TooLarge = width <= 0 || height <= 0 || std::int64_t{width} * height > MaxPhotoPixels;
    if (sizing.NotAPhoto || sizing.TooLarge) {
        gdk_pixbuf_loader_set_size(loader, 0, 0);
        return;
    }
    const PictureSize covering = CoveringSize(width, height, sizing.Edge);
    if (covering.Width != width || covering.Height != height)
        gdk_pixbuf_loader_set_size(loader, static_cast<int>(covering.Width), static_cast<int>(covering.Height));
}

// The picture, upright, as a loader decoded it; null with why.
PixbufPtr LoadUpright(const std::uint8_t* bytes, std::size_t size, std::int64_t edge, std::string& why)
{
    LoaderPtr loader(gdk_pixbuf_loader_new());
    Sizing sizing;
    sizing.Edge = edge;
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(OnSizePrepared), &sizing);
    // Fed in pieces, so a refusal from the header stops the feeding at once.
    constexpr std::size_t Piece = 256 * 1024;
    GError* writeError = nullptr;
    bool fed = true;
    for (std::size_t done = 0; done < size && !sizing.TooLarge && !sizing.NotAPhoto;) {
        const std::size_t piece = std::min(Piece, size - done);
        if (!gdk_pixbuf_loader_write(loader.get(), bytes + done, piece, &writeError)) {
            fed = false;
            break;
        }
        done += piece;
    }
    // After a failed write the loader only has to be let go.
    GError* closeError = nullptr;
    const bool closed = gdk_pixbuf_loader_close(loader.get(), fed ? &closeError : nullptr);
    const ErrorPtr failure(writeError != nullptr ? writeError : closeError);
    const std::string format = FormatOf(loader.get());
    if (!IsPhotoFormat(format)) {
        why = "not a picture file";
        return nullptr;
    }
    if (sizing.TooLarge) {
        why = "too many pixels (" + std::to_string(sizing.Width) + "x" + std::to_string(sizing.Height) + ")";
        return nullptr;
    }
    if (!fed || !closed) {
        why = std::string("damaged or cut short (") +
              (failure && failure->message != nullptr ? failure->message : "no reason given") + ")";
        return nullptr;
    }
    if (!HasItsEnd(format, bytes, size)) {
        why = "damaged or cut short (the file ends too soon)";
        return nullptr;
    }
    GdkPixbuf* decoded = gdk_pixbuf_loader_get_pixbuf(loader.get());
    if (decoded == nullptr || gdk_pixbuf_get_width(decoded) <= 0 || gdk_pixbuf_get_height(decoded) <= 0 ||
        gdk_pixbuf_get_bits_per_sample(decoded) != 8 || gdk_pixbuf_get_colorspace(decoded) != GDK_COLORSPACE_RGB) {
        why = "damaged or cut short (no picture in it)";
        return nullptr;
    }
    // A new reference, turned by the EXIF orientation when there is one.
    PixbufPtr upright(gdk_pixbuf_apply_embedded_orientation(decoded));
    if (!upright)
        why = "out of memory";
    return upright;
}

// The picture's square scaled to side pixels, premultiplied for cairo.
CairoSurfacePtr SquareForCairo(GdkPixbuf* picture, int side)
{
    const SquareCut cut = CentredSquare(gdk_pixbuf_get_width(picture), gdk_pixbuf_get_height(picture));
    PixbufPtr square(gdk_pixbuf_new_subpixbuf(picture, static_cast<int>(cut.X), static_cast<int>(cut.Y),
                                              static_cast<int>(cut.Side), static_cast<int>(cut.Side)));
    if (!square)
        return nullptr;
    PixbufPtr scaled(gdk_pixbuf_scale_simple(square.get(), side, side, GDK_INTERP_BILINEAR));
    if (!scaled)
        return nullptr;
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    cairo_surface_flush(surface.get());
    const int channels = gdk_pixbuf_get_n_channels(scaled.get());
    const bool alpha = gdk_pixbuf_get_has_alpha(scaled.get());
    const int fromStride = gdk_pixbuf_get_rowstride(scaled.get());
    const guchar* from = gdk_pixbuf_read_pixels(scaled.get());
    unsigned char* to = cairo_image_surface_get_data(surface.get());
    const int toStride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < side; ++y) {
        const guchar* in = from + static_cast<std::ptrdiff_t>(y) * fromStride;
        auto* out = reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * toStride);
        for (int x = 0; x < side; ++x, in += channels) {
            const std::uint32_t a = alpha ? in[3] : 255;
            const auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            out[x] = a << 24 | times(in[0]) << 16 | times(in[1]) << 8 | times(in[2]);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// The face drawn with cairo: rim, picture in the field, gold line; then
// taken out of cairo's premultiplied pixels as straight RGBA.
bool FrameFace(GdkPixbuf* picture, std::int64_t edge, PhotoFace& face)
{
    const double scale = static_cast<double>(edge) / cardframe::Size;
    const double fieldAt = cardframe::FieldInset * scale;
    const double fieldSide = (cardframe::Size - 2 * cardframe::FieldInset) * scale;
    const int side = std::max(1, static_cast<int>(std::ceil(fieldSide)));
    CairoSurfacePtr square = SquareForCairo(picture, side);
    if (!square)
        return false;
    const int size = static_cast<int>(edge);
    CairoSurfacePtr canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    if (cairo_surface_status(canvas.get()) != CAIRO_STATUS_SUCCESS)
        return false;
    CairoPtr cr(cairo_create(canvas.get()));
    cairo_scale(cr.get(), scale, scale);
    cardframe::PaintRim(cr.get());
    cairo_save(cr.get());
    cardframe::FieldPath(cr.get());
    cairo_clip(cr.get());
    cairo_identity_matrix(cr.get());
    cairo_translate(cr.get(), fieldAt, fieldAt);
    cairo_scale(cr.get(), fieldSide / side, fieldSide / side);
    cairo_set_source_surface(cr.get(), square.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    cairo_restore(cr.get());
    cardframe::FieldPath(cr.get());
    cardframe::StrokeFieldLine(cr.get());
    cr.reset();
    cairo_surface_flush(canvas.get());
    if (cairo_surface_status(canvas.get()) != CAIRO_STATUS_SUCCESS)
        return false;

    face.Edge = edge;
    face.Rgba.assign(static_cast<std::size_t>(edge * edge * 4), 0);
    const unsigned char* from = cairo_image_surface_get_data(canvas.get());
    const int stride = cairo_image_surface_get_stride(canvas.get());
    std::uint8_t* out = face.Rgba.data();
    for (int y = 0; y < size; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < size; ++x, out += 4) {
            const std::uint32_t pixel = in[x];
            const std::uint32_t a = pixel >> 24;
            if (a == 0)
                continue;
            const auto straight = [a](std::uint32_t c) { return static_cast<std::uint8_t>((c * 255 + a / 2) / a); };
            out[0] = straight((pixel >> 16) & 0xFF);
            out[1] = straight((pixel >> 8) & 0xFF);
            out[2] = straight(pixel & 0xFF);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return true;
}

} // namespace

bool IsPhotoFormat(const std::string& gdkPixbufFormatName)
{
    static const char* const Photos[] = {"jpeg", "png", "webp", "gif", "bmp", "tiff", "heif/avif", "heif", "avif"};
    return std::any_of(std::begin(Photos), std::end(Photos),
                       [&gdkPixbufFormatName](const char* name) { return gdkPixbufFormatName == name; });
}

bool HasItsEnd(const std::string& gdkPixbufFormatName, const std::uint8_t* bytes, std::size_t size)
{
    if (gdkPixbufFormatName == "jpeg")
        return JpegHasItsEnd(bytes, size);
    if (gdkPixbufFormatName == "png")
        return PngHasItsEnd(bytes, size);
    return true;
}

PhotoFile::~PhotoFile()
{
    if (Descriptor >= 0)
        close(Descriptor);
}

bool PhotoFile::Open(const std::string& path, std::string& why)
{
    // Only a regular file is opened at all: a FIFO, a socket or a device
    // (also behind a link) is refused from stat, and a link loop fails with ELOOP.
    if (stat(path.c_str(), &Status) != 0) {
        why = std::string("cannot be opened: ") + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(Status.st_mode)) {
        why = "not a regular file";
        return false;
    }
    // Should it have been swapped for something else since, opening does not
    // block (O_NONBLOCK) and fstat below refuses what was really opened.
    Descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Descriptor < 0) {
        why = std::string("cannot be opened: ") + std::strerror(errno);
        return false;
    }
    if (fstat(Descriptor, &Status) != 0) {
        why = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(Status.st_mode)) {
        why = "not a regular file";
        return false;
    }
    if (Status.st_size <= 0) {
        why = "empty file";
        return false;
    }
    if (Status.st_size > MaxPhotoFileBytes) {
        why = "too large (" + std::to_string(Status.st_size) + " bytes)";
        return false;
    }
    return true;
}

bool PhotoFile::ReadAll(std::vector<std::uint8_t>& bytes, std::string& why)
{
    // The file may grow while it is read: never more than the bound.
    bytes.resize(static_cast<std::size_t>(std::min<std::int64_t>(Status.st_size, MaxPhotoFileBytes)));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = read(Descriptor, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            why = std::string("cannot be read: ") + std::strerror(errno);
            return false;
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    if (done == 0) {
        why = "empty file";
        return false;
    }
    return true;
}

bool DecodePhotoFace(const std::uint8_t* bytes, std::size_t size, std::int64_t edge, PhotoFace& face, std::string& why)
{
    if (edge < SmallestFaceEdge || edge > LargestFaceEdge) {
        why = "no card face of " + std::to_string(edge) + " pixels";
        return false;
    }
    if (size == 0) {
        why = "empty file";
        return false;
    }
    PixbufPtr upright = LoadUpright(bytes, size, edge, why);
    if (!upright)
        return false;
    if (!FrameFace(upright.get(), edge, face)) {
        why = "out of memory";
        return false;
    }
    return true;
}

} // namespace glimmer
