#include "platform/sdl/SdlSprites.h"

#include <SDL_image.h>

#include <algorithm>

namespace glimmer {

namespace {
constexpr Colour KeyColour = 0; // black
}

void SdlSprites::SetRenderer(SDL_Renderer* renderer)
{
    FreeAll();
    Renderer = renderer;
    // The destination takes the colour times alpha and the alpha itself, so
    // keyed-out pixels come out black and nothing of the old frame shows.
    Replace = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                         SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
}

void SdlSprites::SetFiltering(Filtering filtering)
{
    Scale = filtering == Filtering::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

bool SdlSprites::FromMemory(int number, const std::uint8_t* bytes, std::size_t size, bool keepAlpha)
{
    bool hasAlpha = false;
    SurfacePtr pixels = DecodePicture(bytes, size, &hasAlpha);
    if (!pixels)
        return false;
    return Store(number, std::move(pixels), keepAlpha && hasAlpha);
}

bool SdlSprites::Create(int number, std::int64_t width, std::int64_t height, bool keepAlpha)
{
    SurfacePtr pixels = NewSurface(width, height);
    if (!pixels)
        return false;
    return Store(number, std::move(pixels), keepAlpha);
}

bool SdlSprites::Store(int number, SurfacePtr pixels, bool keepAlpha)
{
    if (Renderer == nullptr)
        return false;
    if (!keepAlpha)
        ApplyKeyColour(pixels.get(), KeyColour);
    Sprite sprite;
    sprite.Texture.reset(
        SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h));
    if (!sprite.Texture)
        return false;
    sprite.Source = SDL_Rect{0, 0, pixels->w, pixels->h};
    sprite.DrawnWidth = pixels->w;
    sprite.DrawnHeight = pixels->h;
    sprite.KeepAlpha = keepAlpha;
    sprite.Pixels = std::move(pixels);
    if (!Upload(sprite))
        return false;
    if (DrawingOn == number)
        DrawingOn = -1;
    Sprites[number] = std::move(sprite);
    return true;
}

bool SdlSprites::Upload(Sprite& sprite)
{
    return SDL_UpdateTexture(sprite.Texture.get(), nullptr, sprite.Pixels->pixels, sprite.Pixels->pitch) == 0;
}

SdlSprites::Sprite* SdlSprites::Find(int number)
{
    const auto found = Sprites.find(number);
    return found != Sprites.end() ? &found->second : nullptr;
}

const SdlSprites::Sprite* SdlSprites::Find(int number) const
{
    const auto found = Sprites.find(number);
    return found != Sprites.end() ? &found->second : nullptr;
}

void SdlSprites::Clip(int number, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    Sprite* sprite = Find(number);
    if (sprite == nullptr)
        return;
    const std::int64_t w = sprite->Pixels->w;
    const std::int64_t h = sprite->Pixels->h;
    const std::int64_t left = std::clamp<std::int64_t>(x, 0, w);
    const std::int64_t top = std::clamp<std::int64_t>(y, 0, h);
    const std::int64_t right = std::clamp<std::int64_t>(x + std::max<std::int64_t>(width, 0), left, w);
    const std::int64_t bottom = std::clamp<std::int64_t>(y + std::max<std::int64_t>(height, 0), top, h);
    sprite->Source = SDL_Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                              static_cast<int>(bottom - top)};
    sprite->DrawnWidth = sprite->Source.w;
    sprite->DrawnHeight = sprite->Source.h;
}

void SdlSprites::Zoom(int number, std::int64_t width, std::int64_t height)
{
    constexpr std::int64_t Largest = 1 << 16;
    if (Sprite* sprite = Find(number)) {
        sprite->DrawnWidth = static_cast<int>(std::clamp<std::int64_t>(width, 0, Largest));
        sprite->DrawnHeight = static_cast<int>(std::clamp<std::int64_t>(height, 0, Largest));
    }
}

void SdlSprites::Render(Sprite& sprite, std::int64_t x, std::int64_t y)
{
    if (sprite.Source.w <= 0 || sprite.Source.h <= 0 || sprite.DrawnWidth <= 0 || sprite.DrawnHeight <= 0)
        return;
    if (sprite.AppliedScale != Scale) {
        SDL_SetTextureScaleMode(sprite.Texture.get(), Scale);
        sprite.AppliedScale = Scale;
    }
    const SDL_Rect target{ClampToInt(x), ClampToInt(y), sprite.DrawnWidth, sprite.DrawnHeight};
    SDL_RenderCopy(Renderer, sprite.Texture.get(), &sprite.Source, &target);
}

void SdlSprites::Draw(int number, std::int64_t x, std::int64_t y)
{
    if (Sprite* sprite = Find(number)) {
        SDL_SetTextureBlendMode(sprite->Texture.get(), Replace);
        SDL_SetTextureAlphaMod(sprite->Texture.get(), 255);
        Render(*sprite, x, y);
    }
}

void SdlSprites::DrawBlended(int number, std::int64_t x, std::int64_t y, std::int64_t intensity)
{
    Sprite* sprite = Find(number);
    if (sprite == nullptr || intensity <= 0)
        return;
    SDL_SetTextureBlendMode(sprite->Texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(sprite->Texture.get(), static_cast<Uint8>(std::min<std::int64_t>(intensity, 255)));
    Render(*sprite, x, y);
}

std::int64_t SdlSprites::Width(int number) const
{
    const Sprite* sprite = Find(number);
    return sprite != nullptr ? sprite->DrawnWidth : 0;
}

std::int64_t SdlSprites::Height(int number) const
{
    const Sprite* sprite = Find(number);
    return sprite != nullptr ? sprite->DrawnHeight : 0;
}

void SdlSprites::SetKeyColour(int number, Colour colour)
{
    if (Sprite* sprite = Find(number)) {
        ApplyKeyColour(sprite->Pixels.get(), colour);
        Upload(*sprite);
    }
}

bool SdlSprites::GrabScreen(int number, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    if (Renderer == nullptr)
        return false;
    int screenWidth = 0;
    int screenHeight = 0;
    SDL_GetRendererOutputSize(Renderer, &screenWidth, &screenHeight);
    if (x < 0 || y < 0 || x + width > screenWidth || y + height > screenHeight)
        return false;
    SurfacePtr pixels = NewSurface(width, height);
    if (!pixels)
        return false;
    const SDL_Rect area{static_cast<int>(x), static_cast<int>(y), pixels->w, pixels->h};
    if (SDL_RenderReadPixels(Renderer, &area, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) != 0)
        return false;
    return Store(number, std::move(pixels), false);
}

bool SdlSprites::SavePng(int number, const std::string& path) const
{
    const Sprite* sprite = Find(number);
    return sprite != nullptr && IMG_SavePNG(sprite->Pixels.get(), path.c_str()) == 0;
}

bool SdlSprites::BeginDrawing(int number)
{
    if (Find(number) == nullptr)
        return false;
    DrawingOn = number;
    return true;
}

void SdlSprites::DrawImage(const SDL_Surface* image, std::int64_t x, std::int64_t y)
{
    Sprite* sprite = Find(DrawingOn);
    if (sprite == nullptr || image == nullptr)
        return;
    SDL_Rect target{ClampToInt(x), ClampToInt(y), image->w, image->h};
    auto* source = const_cast<SDL_Surface*>(image); // SDL's blit takes no const source
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(source, nullptr, sprite->Pixels.get(), &target);
}

void SdlSprites::DrawBox(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, Colour colour)
{
    Sprite* sprite = Find(DrawingOn);
    if (sprite == nullptr || width <= 0 || height <= 0)
        return;
    SDL_Rect area{ClampToInt(x), ClampToInt(y), ClampToInt(width), ClampToInt(height)};
    SDL_FillRect(sprite->Pixels.get(), &area,
                 SDL_MapRGBA(sprite->Pixels->format, colour & 0xFFu, (colour >> 8) & 0xFFu, (colour >> 16) & 0xFFu,
                             255));
}

void SdlSprites::EndDrawing()
{
    Sprite* sprite = Find(DrawingOn);
    DrawingOn = -1;
    if (sprite == nullptr)
        return;
    if (!sprite->KeepAlpha)
        ApplyKeyColour(sprite->Pixels.get(), KeyColour);
    Upload(*sprite);
}

void SdlSprites::FreeAll()
{
    Sprites.clear();
    DrawingOn = -1;
}

} // namespace glimmer
