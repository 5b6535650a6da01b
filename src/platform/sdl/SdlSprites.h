#pragma once
// The sprite facility: numbered GPU textures, each with a copy of its pixels
// in main memory so it can be re-keyed, drawn onto and saved.

#include "platform/sdl/SdlSurface.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace glimmer {

class SdlSprites {
public:
    // The renderer the textures belong to; null frees every sprite.
    void SetRenderer(SDL_Renderer* renderer);
    void SetFiltering(Filtering filtering);
    bool FromMemory(int number, const std::uint8_t* bytes, std::size_t size, bool keepAlpha);
    bool Create(int number, std::int64_t width, std::int64_t height, bool keepAlpha);
    void Clip(int number, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    void Zoom(int number, std::int64_t width, std::int64_t height);
    void Draw(int number, std::int64_t x, std::int64_t y);
    void DrawBlended(int number, std::int64_t x, std::int64_t y, std::int64_t intensity);
    std::int64_t Width(int number) const;
    std::int64_t Height(int number) const;
    void SetKeyColour(int number, Colour colour);
    bool GrabScreen(int number, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    bool SavePng(int number, const std::string& path) const;
    // Drawing onto the sprite's pixels between BeginDrawing and EndDrawing.
    bool BeginDrawing(int number);
    void DrawImage(const SDL_Surface* image, std::int64_t x, std::int64_t y);
    void DrawBox(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, Colour colour);
    void EndDrawing();
    void FreeAll();

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    struct Sprite {
        SurfacePtr Pixels;
        std::unique_ptr<SDL_Texture, TextureDeleter> Texture;
        SDL_Rect Source{};
        int DrawnWidth = 0;
        int DrawnHeight = 0;
        bool KeepAlpha = false;
        // The filtering the texture was last given; setting it costs a GL state change.
        std::optional<SDL_ScaleMode> AppliedScale;
    };

    bool Store(int number, SurfacePtr pixels, bool keepAlpha);
    bool Upload(Sprite& sprite);
    Sprite* Find(int number);
    const Sprite* Find(int number) const;
    void Render(Sprite& sprite, std::int64_t x, std::int64_t y);

    SDL_Renderer* Renderer = nullptr;
    SDL_BlendMode Replace = SDL_BLENDMODE_NONE;
    SDL_ScaleMode Scale = SDL_ScaleModeNearest;
    std::map<int, Sprite> Sprites;
    int DrawingOn = -1;
};

} // namespace glimmer
