// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps the screen's picture in a texture of its own and brings it up to date
// at each flip by redrawing only where this frame's draws differ from the
// last frame's. The game still draws everything every frame; a frame that
// matches the last one costs one copy to the back buffer. With a software
// OpenGL this is the difference between filling the screen four times a
// frame and filling it once.
//
// A frame that lays a translucent picture over the whole screen (the dimming
// under the menus, the darkening under the well-done picture) keeps what lies
// under it as a second picture, the layer. When that overlay comes, goes or
// changes, the frame is the layer copied, the overlay and what follows it:
// the board under it is not drawn again. When the overlay goes, its frame is
// kept: when it comes back, only where the board changed meanwhile is
// composed again. While a black veil fades in or out, frame after frame, the
// layer goes darkened straight onto the back buffer, one pass instead of
// three, and the kept frame is composed again once the veil settles.

#include "sdl/Damage.h"
#include "sdl/SpriteTexture.h"
#include "sdl/TextureCopy.h"

#include <SDL.h>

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
    // Multiplies the texels' colour (255 keeps them as they are): the layer
    // darkened in the same pass as it is drawn.
    Uint8 Shade = 255;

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
    // renderer that cannot give a texture to draw into gets every frame whole,
    // and so does a frame that is one opaque picture with little over it, or
    // one of a veil that fades.
    void Show();
    // Reads a rectangle of the composed frame as RGBA32.
    bool Read(const SDL_Rect& area, void* pixels, int pitch);

private:
    // A picture of the screen and the draws it shows.
    struct Canvas {
        TexturePtr Picture;
        std::vector<DrawCommand> Composed;
        bool Drawn = false;
        // Where the picture under the overlay changed since this canvas was
        // composed over it: the overlay's frame, kept while the board shows.
        std::vector<Box> Stale;
    };

    // Where a frame ended up: nowhere (no picture to keep it in), in the
    // kept frame, or drawn straight onto the back buffer.
    enum class Outcome { Failed, Kept, Straight };
    // Compose, at the end of a frame (the draw list is then taken over) or
    // in its middle (for a grab).
    Outcome Update(bool frameEnds);
    bool MakeCanvas(Canvas& canvas);
    // Redraws the canvas where draws differ from what it shows, and where
    // more is known to have changed; returns the areas redrawn.
    std::vector<Box> Bring(Canvas& canvas, std::vector<DrawCommand>&& draws, const std::vector<Box>& more);
    std::vector<Box> ChangedBoxes(const Canvas& canvas, const std::vector<DrawCommand>& draws) const;
    // Clears the areas to black and draws the draws inside them, onto the
    // renderer's current target, which is the canvas when one is given.
    void Paint(Canvas* canvas, const std::vector<DrawCommand>& draws, const std::vector<Box>& damage);
    bool CopyPieces(Canvas& canvas, const DrawCommand& command, const std::vector<Box>& damage);
    void AddPieces(const DrawCommand& command, const std::vector<Box>& damage);
    void Flush(const DrawCommand& command);

    SDL_Renderer* Renderer = nullptr;
    TextureCopier Copier;
    Box Screen;
    Canvas Frame;
    // What lies under the whole-screen overlay, while there is one.
    Canvas Layer;
    bool LayerShown = false;
    // The last frame's black veil: its alpha (-1 for none), and whether it
    // differed from the frame's before.
    int LastVeil = -1;
    bool VeilMoving = false;
    std::vector<DrawCommand> Pending; // this frame's draws so far
    // The last frame's draws, when it was drawn straight onto the back buffer.
    std::vector<DrawCommand> Straight;
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;
};

} // namespace glimmer
