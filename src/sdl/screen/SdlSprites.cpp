// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl/screen/SdlSprites.h"

#include "sdl/screen/SpriteCanvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace glimmer {

namespace {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

} // namespace

void SdlSprites::SetRenderer(SDL_Renderer* renderer)
{
    FreeAll();
    Renderer = renderer;
}

void SdlSprites::sprite_set_filtering(Filtering filtering)
{
    Scale = filtering == Filtering::Linear ? ScaleMode::Linear : ScaleMode::Nearest;
}

bool SdlSprites::sprite_from_memory(int number, const std::uint8_t* bytes, std::size_t size, bool keepAlpha)
{
    bool hasAlpha = false;
    SurfacePtr pixels = DecodePicture(Ahead, bytes, size, &hasAlpha);
    if (!pixels)
        return false;
    return Store(number, std::move(pixels), keepAlpha && hasAlpha, false);
}

bool SdlSprites::SpriteFromPixels(int number, const std::uint8_t* rgba, int width, int height)
{
    if (Renderer == nullptr || rgba == nullptr || width <= 0 || height <= 0 || !TextureFits(width, height))
        return false;
    SurfacePtr pixels = NewSurface(width, height);
    if (!pixels)
        return false;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch,
                    rgba + static_cast<std::size_t>(y) * row, row);
    return Store(number, std::move(pixels), true, false);
}

bool SdlSprites::sprite_create(int number, std::int64_t width, std::int64_t height, bool keepAlpha)
{
    constexpr std::int64_t Largest = 1 << 16;
    if (Renderer == nullptr || width <= 0 || height <= 0 || width > Largest || height > Largest ||
        !TextureFits(static_cast<int>(width), static_cast<int>(height)))
        return false;
    // A new sprite is made to be drawn on: it is transparent black until
    // something is, and its texture waits until it is drawn or the drawing ends.
    Place(number, Blank(static_cast<int>(width), static_cast<int>(height), keepAlpha));
    return true;
}

Sprite SdlSprites::Blank(int width, int height, bool keepAlpha)
{
    Sprite sprite;
    sprite.Width = width;
    sprite.Height = height;
    sprite.Source = Rect{0, 0, width, height};
    sprite.DrawnWidth = width;
    sprite.DrawnHeight = height;
    sprite.KeepAlpha = keepAlpha;
    sprite.KeyedBlack = !keepAlpha;
    return sprite;
}

void SdlSprites::Place(int number, Sprite sprite)
{
    if (DrawingOn == number)
        DrawingOn = -1;
    Sprites[number] = std::move(sprite);
}

bool SdlSprites::TextureFits(int width, int height) const
{
    SDL_RendererInfo info{};
    if (Renderer == nullptr || SDL_GetRendererInfo(Renderer, &info) != 0)
        return false;
    // A limit of 0 means none.
    return (info.max_texture_width == 0 || width <= info.max_texture_width) &&
           (info.max_texture_height == 0 || height <= info.max_texture_height);
}

TexturePtr SdlSprites::MakeTexture(const SDL_Surface* pixels)
{
    if (Renderer == nullptr)
        return nullptr;
    if (const std::optional<SDL_Color> colour = SingleColour(pixels))
        return std::make_shared<SpriteTexture>(*colour, pixels->w, pixels->h, OpaqueBand(pixels));
    SDL_Texture* texture =
        SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    if (texture == nullptr)
        return nullptr;
    auto picture = std::make_shared<SpriteTexture>(texture, pixels->w, pixels->h, OpaqueBand(pixels));
    if (SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) != 0)
        return nullptr;
    return picture;
}

bool SdlSprites::Store(int number, SurfacePtr pixels, bool keepAlpha, bool keepPixels)
{
    if (Renderer == nullptr)
        return false;
    if (!keepAlpha)
        ApplyKeyColour(pixels.get(), KeyColour);
    Sprite sprite = Blank(pixels->w, pixels->h, keepAlpha);
    if (keepPixels) {
        sprite.Pixels = std::move(pixels);
    } else {
        sprite.Picture = MakeTexture(pixels.get());
        if (!sprite.Picture)
            return false;
        if (const std::optional<SDL_Color>& colour = sprite.Picture->SingleColour())
            sprite.Colour = *colour;
    }
    Place(number, std::move(sprite));
    return true;
}

SDL_Surface* SdlSprites::PixelsOf(Sprite& sprite)
{
    if (sprite.Pixels)
        return sprite.Pixels.get();
    SurfacePtr pixels = NewSurface(sprite.Width, sprite.Height);
    if (!pixels)
        return nullptr;
    const SpriteTexture* picture = sprite.Picture.get();
    if (picture == nullptr || picture->SingleColour()) {
        const SDL_Color colour = sprite.Colour;
        SDL_FillRect(pixels.get(), nullptr, SDL_MapRGBA(pixels->format, colour.r, colour.g, colour.b, colour.a));
        sprite.Pixels = std::move(pixels);
        return sprite.Pixels.get();
    }
    const std::unique_ptr<SDL_Texture, TextureDeleter> scratch(
        SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, sprite.Width, sprite.Height));
    if (!scratch)
        return nullptr;
    // Copied unblended and unfiltered, the texture lands in the scratch target as it is.
    SDL_SetRenderTarget(Renderer, scratch.get());
    SDL_SetTextureBlendMode(picture->Get(), SDL_BLENDMODE_NONE);
    sprite.Picture->UseScale(Renderer, SDL_ScaleModeNearest);
    const bool read =
        SDL_RenderCopy(Renderer, picture->Get(), nullptr, nullptr) == 0 &&
        SDL_RenderReadPixels(Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) == 0;
    SDL_SetRenderTarget(Renderer, nullptr);
    if (!read)
        return nullptr;
    sprite.Pixels = std::move(pixels);
    return sprite.Pixels.get();
}

SpriteTexture* SdlSprites::TextureOf(int number, Sprite& sprite)
{
    if (!sprite.Picture) {
        // Until its drawing ends, a new sprite shows as it was created: blank.
        if (DrawingOn == number || !sprite.Pixels)
            sprite.Picture = std::make_shared<SpriteTexture>(DrawingOn == number ? SDL_Color{} : sprite.Colour,
                                                             sprite.Width, sprite.Height, Box{});
        else
            sprite.Picture = MakeTexture(sprite.Pixels.get());
    }
    return sprite.Picture.get();
}

void SdlSprites::Commit(Sprite& sprite, bool keepPixels)
{
    if (!sprite.Pixels) {
        // Still one colour: nothing to upload.
        const SDL_Color c = sprite.Colour;
        const Box opaque = c.a == 255 ? Box{0, 0, sprite.Width, sprite.Height} : Box{};
        sprite.Picture = std::make_shared<SpriteTexture>(c, sprite.Width, sprite.Height, opaque);
        return;
    }
    if (TexturePtr picture = MakeTexture(sprite.Pixels.get()))
        sprite.Picture = std::move(picture);
    if (sprite.Picture && sprite.Picture->SingleColour())
        sprite.Colour = *sprite.Picture->SingleColour();
    // A sprite always keeps its pixels, its texture or both.
    if (!keepPixels && sprite.Picture)
        sprite.Pixels.reset();
}

Sprite* SdlSprites::Find(int number)
{
    const auto found = Sprites.find(number);
    return found != Sprites.end() ? &found->second : nullptr;
}

const Sprite* SdlSprites::Find(int number) const
{
    const auto found = Sprites.find(number);
    return found != Sprites.end() ? &found->second : nullptr;
}

void SdlSprites::sprite_clip(int number, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    Sprite* sprite = Find(number);
    if (sprite == nullptr)
        return;
    const std::int64_t w = sprite->Width;
    const std::int64_t h = sprite->Height;
    const std::int64_t left = std::clamp<std::int64_t>(x, 0, w);
    const std::int64_t top = std::clamp<std::int64_t>(y, 0, h);
    const std::int64_t right = std::clamp<std::int64_t>(x + std::max<std::int64_t>(width, 0), left, w);
    const std::int64_t bottom = std::clamp<std::int64_t>(y + std::max<std::int64_t>(height, 0), top, h);
    sprite->Source = Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                          static_cast<int>(bottom - top)};
    sprite->DrawnWidth = sprite->Source.Width;
    sprite->DrawnHeight = sprite->Source.Height;
}

void SdlSprites::sprite_zoom(int number, std::int64_t width, std::int64_t height)
{
    constexpr std::int64_t Largest = 1 << 16;
    if (Sprite* sprite = Find(number)) {
        sprite->DrawnWidth = static_cast<int>(std::clamp<std::int64_t>(width, 0, Largest));
        sprite->DrawnHeight = static_cast<int>(std::clamp<std::int64_t>(height, 0, Largest));
    }
}

void SdlSprites::Record(int number, bool replace, std::int64_t x, std::int64_t y, Uint8 alpha)
{
    Sprite* found = Find(number);
    if (found == nullptr)
        return;
    Sprite& sprite = *found;
    if (sprite.Source.Width <= 0 || sprite.Source.Height <= 0 || sprite.DrawnWidth <= 0 || sprite.DrawnHeight <= 0 ||
        TextureOf(number, sprite) == nullptr)
        return;
    const Rect target{ClampToInt(x), ClampToInt(y), sprite.DrawnWidth, sprite.DrawnHeight};
    // Drawn at its own size, every pixel lands on a texel's centre, where
    // smooth filtering gives the texel itself: the cheaper filter does too.
    const bool ownSize = sprite.DrawnWidth == sprite.Source.Width && sprite.DrawnHeight == sprite.Source.Height;
    const ScaleMode scale = ownSize ? ScaleMode::Nearest : Scale;
    BlendMode blend = BlendMode::Over;
    if (replace) {
        // Colour times alpha makes keyed-out pixels black, so nothing of the
        // old frame shows. Unfiltered texels of a black-keyed sprite are
        // opaque or transparent black, so a plain copy equals that; filtered
        // ones mix.
        const bool plainCopy = sprite.KeyedBlack && scale == ScaleMode::Nearest;
        blend = plainCopy ? BlendMode::Copy : BlendMode::CopyTimesAlpha;
    }
    Frame.Record(MakeDraw(sprite.Picture, sprite.Source, target, blend, alpha, scale));
}

void SdlSprites::sprite_draw(int number, std::int64_t x, std::int64_t y)
{
    Record(number, true, x, y, 255);
}

void SdlSprites::sprite_draw_blended(int number, std::int64_t x, std::int64_t y, std::int64_t intensity)
{
    if (intensity > 0)
        Record(number, false, x, y, static_cast<Uint8>(std::min<std::int64_t>(intensity, 255)));
}

std::int64_t SdlSprites::sprite_width(int number)
{
    const Sprite* sprite = Find(number);
    return sprite != nullptr ? sprite->DrawnWidth : 0;
}

std::int64_t SdlSprites::sprite_height(int number)
{
    const Sprite* sprite = Find(number);
    return sprite != nullptr ? sprite->DrawnHeight : 0;
}

void SdlSprites::sprite_set_key_colour(int number, Colour colour)
{
    Sprite* sprite = Find(number);
    if (sprite == nullptr)
        return;
    sprite->KeyedBlack = (colour & 0xFFFFFFu) == KeyColour;
    const bool oneColour = !sprite->Pixels && (!sprite->Picture || sprite->Picture->SingleColour());
    if (oneColour) {
        SDL_Color& c = sprite->Colour;
        const bool keyed = c.r == (colour & 0xFFu) && c.g == ((colour >> 8) & 0xFFu) && c.b == ((colour >> 16) & 0xFFu);
        c.a = keyed ? 0 : 255;
        if (DrawingOn != number)
            Commit(*sprite, false);
        return;
    }
    if (SDL_Surface* pixels = PixelsOf(*sprite)) {
        ApplyKeyColour(pixels, colour);
        Commit(*sprite, DrawingOn == number);
    }
}

bool SdlSprites::sprite_grab_screen(int number, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    if (Renderer == nullptr)
        return false;
    int screenWidth = 0;
    int screenHeight = 0;
    SDL_GetRendererOutputSize(Renderer, &screenWidth, &screenHeight);
    if (x < 0 || y < 0 || x + width > screenWidth || y + height > screenHeight)
        return false;
    SurfacePtr pixels = NewSurface(width, height);
    if (!pixels || !Frame.Compose())
        return false;
    const SDL_Rect area{static_cast<int>(x), static_cast<int>(y), pixels->w, pixels->h};
    if (!Frame.Read(area, pixels->pixels, pixels->pitch))
        return false;
    // A grab is taken to be saved, so its pixels stay at hand.
    return Store(number, std::move(pixels), false, true);
}

bool SdlSprites::sprite_save_png(int number, const std::string& path)
{
    Sprite* sprite = Find(number);
    if (sprite == nullptr)
        return false;
    SDL_Surface* pixels = PixelsOf(*sprite);
    return pixels != nullptr && IMG_SavePNG(pixels, path.c_str()) == 0;
}

bool SdlSprites::sprite_begin_drawing(int number)
{
    Sprite* sprite = Find(number);
    if (sprite == nullptr)
        return false;
    // A sprite of one colour gets its pixels when something is drawn onto part of it.
    if (sprite->Picture && !sprite->Picture->SingleColour() && PixelsOf(*sprite) == nullptr)
        return false;
    DrawingOn = number;
    return true;
}

Sprite* SdlSprites::Canvas()
{
    Sprite* sprite = Find(DrawingOn);
    if (sprite == nullptr || PixelsOf(*sprite) == nullptr)
        return nullptr;
    return sprite;
}

void SdlSprites::draw_image(std::int64_t number, std::int64_t x, std::int64_t y)
{
    const SDL_Surface* image = Images.Get(number);
    if (Sprite* canvas = image != nullptr ? Canvas() : nullptr)
        DrawImageOn(canvas->Pixels.get(), image, x, y);
}

void SdlSprites::draw_box(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, Colour colour)
{
    Sprite* found = Find(DrawingOn);
    if (found == nullptr || width <= 0 || height <= 0 || FillWhole(*found, x, y, width, height, colour))
        return;
    if (Sprite* canvas = Canvas())
        DrawBoxOn(canvas->Pixels.get(), x, y, width, height, colour);
}

void SdlSprites::drawing_end()
{
    Sprite* canvas = Find(DrawingOn);
    DrawingOn = -1;
    if (canvas == nullptr)
        return;
    KeyFinishedCanvas(*canvas);
    Commit(*canvas, false);
}

void SdlSprites::sprite_free(int number)
{
    Sprites.erase(number);
    if (DrawingOn == number)
        DrawingOn = -1;
}

void SdlSprites::FreeAll()
{
    Sprites.clear();
    DrawingOn = -1;
}

} // namespace glimmer
