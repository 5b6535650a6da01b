#pragma once
// A sprite's GPU texture. Its pixels never change once uploaded: new pixels
// get a new texture, so a draw that holds one still shows what was drawn.

#include "platform/sdl/Damage.h"

#include <SDL.h>

#include <memory>
#include <optional>

namespace glimmer {

class SpriteTexture {
public:
    SpriteTexture(SDL_Texture* texture, int width, int height, Box opaque)
        : Texture(texture), Width(width), Height(height), Opaque(opaque)
    {
    }
    ~SpriteTexture() { SDL_DestroyTexture(Texture); }
    SpriteTexture(const SpriteTexture&) = delete;
    SpriteTexture& operator=(const SpriteTexture&) = delete;

    SDL_Texture* Get() const { return Texture; }
    int TextureWidth() const { return Width; }
    int TextureHeight() const { return Height; }
    // Texels known to be fully opaque: a picture drawn over others hides them there.
    const Box& OpaqueTexels() const { return Opaque; }
    // Setting the filtering is a GL state change, so it is made only when it
    // differs; draws still queued must keep the filtering they were given.
    void UseScale(SDL_Renderer* renderer, SDL_ScaleMode scale)
    {
        if (AppliedScale != scale) {
            SDL_RenderFlush(renderer);
            SDL_SetTextureScaleMode(Texture, scale);
            AppliedScale = scale;
        }
    }

private:
    SDL_Texture* Texture;
    int Width;
    int Height;
    Box Opaque;
    std::optional<SDL_ScaleMode> AppliedScale;
};

using TexturePtr = std::shared_ptr<SpriteTexture>;

} // namespace glimmer
