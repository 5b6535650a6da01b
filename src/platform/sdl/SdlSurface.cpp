#include "platform/sdl/SdlSurface.h"

#include <SDL_image.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace glimmer {

SurfacePtr NewSurface(std::int64_t width, std::int64_t height)
{
    constexpr std::int64_t Largest = 16384;
    if (width <= 0 || height <= 0 || width > Largest || height > Largest)
        return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                      SDL_PIXELFORMAT_RGBA32));
    if (surface)
        SDL_FillRect(surface.get(), nullptr, 0);
    return surface;
}

namespace {

PicturesAhead* Ahead = nullptr;

} // namespace

void SetPicturesAhead(PicturesAhead* source)
{
    Ahead = source;
}

PicturesAhead* CurrentPicturesAhead()
{
    return Ahead;
}

SurfacePtr DecodePicture(const std::uint8_t* bytes, std::size_t size, bool* hasAlpha)
{
    if (Ahead != nullptr) {
        if (std::optional<DecodedPicture> decoded = Ahead->Take(bytes, size)) {
            if (hasAlpha != nullptr)
                *hasAlpha = decoded->HasAlpha;
            return std::move(decoded->Pixels);
        }
    }
    return DecodePictureNow(bytes, size, hasAlpha);
}

SurfacePtr DecodePictureNow(const std::uint8_t* bytes, std::size_t size, bool* hasAlpha)
{
    if (bytes == nullptr || size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (stream == nullptr)
        return nullptr;
    SurfacePtr decoded(IMG_Load_RW(stream, 1));
    if (!decoded)
        return nullptr;
    if (hasAlpha != nullptr)
        *hasAlpha = SDL_ISPIXELFORMAT_ALPHA(decoded->format->format) || SDL_HasColorKey(decoded.get());
    return SurfacePtr(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

int ClampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Colour PixelAt(const SDL_Surface* surface, int x, int y)
{
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    const std::uint8_t* pixel = row + static_cast<std::ptrdiff_t>(x) * 4;
    return MakeColour(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void ApplyKeyColour(SDL_Surface* surface, Colour key)
{
    const auto red = static_cast<std::uint8_t>(key & 0xFFu);
    const auto green = static_cast<std::uint8_t>((key >> 8) & 0xFFu);
    const auto blue = static_cast<std::uint8_t>((key >> 16) & 0xFFu);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* pixel = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x, pixel += 4) {
            const bool keyed = pixel[0] == red && pixel[1] == green && pixel[2] == blue;
            pixel[3] = keyed ? 0 : 255;
        }
    }
    SDL_UnlockSurface(surface);
}

namespace {

// Start and end (excluded) of the longest run of true values.
std::pair<int, int> LongestRun(const std::vector<bool>& flags)
{
    std::pair<int, int> best{0, 0};
    int start = 0;
    for (int i = 0; i <= static_cast<int>(flags.size()); ++i) {
        if (i < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(i)])
            continue;
        if (i - start > best.second - best.first)
            best = {start, i};
        start = i + 1;
    }
    return best;
}

} // namespace

Box OpaqueBand(const SDL_Surface* surface)
{
    std::vector<bool> opaqueRows(static_cast<std::size_t>(surface->h), true);
    std::vector<bool> opaqueColumns(static_cast<std::size_t>(surface->w), true);
    for (int y = 0; y < surface->h; ++y) {
        const auto* pixel =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x, pixel += 4) {
            if (pixel[3] != 255) {
                opaqueRows[static_cast<std::size_t>(y)] = false;
                opaqueColumns[static_cast<std::size_t>(x)] = false;
            }
        }
    }
    const auto [top, bottom] = LongestRun(opaqueRows);
    const auto [left, right] = LongestRun(opaqueColumns);
    const Box rows{0, top, surface->w, bottom};
    const Box columns{left, 0, right, surface->h};
    return rows.Area() >= columns.Area() ? rows : columns;
}

} // namespace glimmer
