// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sprite facility: numbered GPU textures drawn into the screen's frame
// composer.
// A sprite keeps its pixels in main memory only while the game may still
// work on them (drawing onto a new sprite, saving a grab); otherwise they are
// read back from the texture on the rare call that needs them. Such a sprite
// gets its texture only when it is drawn or its drawing ends. A new sprite
// stays one colour, with no pixels at all, until something is drawn onto
// part of it: a screen-sized box of one colour costs no memory.

#include "platform/SpriteDrawing.h"
#include "platform/Sprites.h"
#include "sdl/images/SdlImages.h"
#include "sdl/images/SdlSurface.h"
#include "sdl/screen/FrameComposer.h"
#include "sdl/screen/Sprite.h"

#include <cstdint>
#include <map>
#include <string>

namespace glimmer {

class SdlSprites final : public SpriteFacility, public SpriteDrawingFacility {
public:
    SdlSprites(FrameComposer& frame, const SdlImages& images) : Frame(frame), Images(images) {}
    SdlSprites(const SdlSprites&) = delete;
    SdlSprites& operator=(const SdlSprites&) = delete;

    // The renderer the textures belong to; null frees every sprite.
    void SetRenderer(SDL_Renderer* renderer);
    // Where pictures decoded ahead are taken from (null: nowhere).
    void TakePicturesFrom(PicturesAhead* ahead) { Ahead = ahead; }

    void sprite_set_filtering(Filtering filtering) override;
    bool sprite_from_memory(int number, const std::uint8_t* bytes, std::size_t size, bool keepAlpha) override;
    bool sprite_create(int number, std::int64_t width, std::int64_t height, bool keepAlpha) override;
    // A draw already recorded keeps the texture until its frame is shown.
    void sprite_free(int number) override;
    void sprite_clip(int number, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) override;
    void sprite_zoom(int number, std::int64_t width, std::int64_t height) override;
    void sprite_draw(int number, std::int64_t x, std::int64_t y) override;
    void sprite_draw_blended(int number, std::int64_t x, std::int64_t y, std::int64_t intensity) override;
    std::int64_t sprite_width(int number) override;
    std::int64_t sprite_height(int number) override;
    void sprite_set_key_colour(int number, Colour colour) override;
    bool sprite_grab_screen(int number, std::int64_t x, std::int64_t y, std::int64_t width,
                            std::int64_t height) override;
    bool sprite_save_png(int number, const std::string& path) override;
    // A sprite with its own alpha from pixels made elsewhere (the photo
    // faces): bytes R, G, B, A, alpha not premultiplied, rows of width
    // pixels without gaps. False when there is no screen or no texture.
    bool SpriteFromPixels(int number, const std::uint8_t* rgba, int width, int height);

    // Drawing onto the sprite's pixels between sprite_begin_drawing and
    // drawing_end: the sprite is then the canvas.
    bool sprite_begin_drawing(int number) override;
    void draw_image(std::int64_t image, std::int64_t x, std::int64_t y) override;
    void draw_box(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, Colour colour) override;
    void drawing_end() override;

    void FreeAll();

private:
    // A sprite of the size with nothing in it yet: transparent black.
    static Sprite Blank(int width, int height, bool keepAlpha);
    // Puts the sprite under the number, in place of any there before.
    void Place(int number, Sprite sprite);
    bool TextureFits(int width, int height) const;
    TexturePtr MakeTexture(const SDL_Surface* pixels);
    // The sprite's texture, made now if it has none yet; null on failure.
    SpriteTexture* TextureOf(int number, Sprite& sprite);
    bool Store(int number, SurfacePtr pixels, bool keepAlpha, bool keepPixels);
    // The sprite's pixels in main memory, read back from its texture or made
    // of its one colour if need be.
    SDL_Surface* PixelsOf(Sprite& sprite);
    // The canvas, its pixels at hand; null when there is none.
    Sprite* Canvas();
    // Uploads the sprite's pixels as its new texture.
    void Commit(Sprite& sprite, bool keepPixels);
    Sprite* Find(int number);
    const Sprite* Find(int number) const;
    // Records a draw that replaces the screen (sprite_draw) or blends over it.
    void Record(int number, bool replace, std::int64_t x, std::int64_t y, Uint8 alpha);

    SDL_Renderer* Renderer = nullptr;
    ScaleMode Scale = ScaleMode::Nearest;
    std::map<int, Sprite> Sprites;
    int DrawingOn = -1;
    FrameComposer& Frame;
    const SdlImages& Images;
    PicturesAhead* Ahead = nullptr;
};

} // namespace glimmer
