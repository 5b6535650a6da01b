#pragma once
// Keeps the screen's picture in a texture of its own and brings it up to date
// at each flip by redrawing only where this frame's draws differ from the
// last frame's. The game still draws everything every frame; a frame that
// matches the last one costs one copy to the back buffer. With a software
// OpenGL this is the difference between filling the screen four times a
// frame and filling it once.

#include "platform/sdl/Damage.h"
#include "platform/sdl/SpriteTexture.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace glimmer {

// One sprite draw: what the picture was, from where, to where and how.
struct DrawCommand {
    TexturePtr Picture;
    SDL_Rect Source{};
    SDL_Rect Target{};
    SDL_BlendMode Blend = SDL_BLENDMODE_NONE;
    Uint8 Alpha = 255;
    SDL_ScaleMode Scale = SDL_ScaleModeNearest;

    bool operator==(const DrawCommand& other) const;
};

class FrameComposer {
public:
    // The renderer the frame belongs to; null (or a new renderer) drops the
    // frame and every draw held, before the old renderer goes.
    void SetRenderer(SDL_Renderer* renderer);
    void Record(DrawCommand command) { Pending.push_back(std::move(command)); }
    // The frame holds what the draws recorded since the last flip show; with
    // none recorded, it keeps the last picture.
    bool Compose();
    // Composes, copies the frame onto the back buffer and starts the next
    // frame's list. A frame without draws shows the last picture again. A
    // renderer that cannot give a texture to draw into gets every frame whole.
    void Show();
    // Reads a rectangle of the composed frame as RGBA32.
    bool Read(const SDL_Rect& area, void* pixels, int pitch);

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    // Compose, at the end of a frame (the draw list is then taken over) or
    // in its middle (for a grab).
    bool Update(bool frameEnds);
    bool MakeFrame();
    std::vector<Box> ChangedBoxes() const;
    // Clears the areas to black and draws this frame's draws inside them,
    // onto the renderer's current target.
    void Paint(const std::vector<Box>& damage);
    void AddPieces(const DrawCommand& command, const std::vector<Box>& damage);
    void Flush(const DrawCommand& command);

    SDL_Renderer* Renderer = nullptr;
    std::unique_ptr<SDL_Texture, TextureDeleter> Frame;
    Box Screen;
    bool FrameDrawn = false;
    std::vector<DrawCommand> Composed; // what the frame shows
    std::vector<DrawCommand> Pending;  // this frame's draws so far
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;
};

} // namespace glimmer
