// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/AssetLoading.h"

#include "config/Log.h"
#include "ending/Ending.h"
#include "platform/Facilities.h"
#include "presentation/Fitting.h"
#include "presentation/OverlayScale.h"
#include "presentation/Sounds.h"
#include "presentation/Sprites.h"
#include "state/GameState.h"

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace glimmer {

namespace {

constexpr std::int64_t MusicCapacity = 15 * 1024 * 1024;
constexpr std::int64_t FullScreenCapacity = 4 * 1024 * 1024;
constexpr std::int64_t PictureCapacity = 200 * 1024;
constexpr const char* MusicName = "music.ogg";
// The longest sound effect, a few seconds of Vorbis, is far below this.
constexpr std::int64_t SoundEffectCapacity = 200 * 1024;

enum class Treatment { KeepAlpha, KeyColour, Image, FitToScreen };

// Whether the picture belongs to the overlay, and so is drawn at its scale.
enum class Scaling { Board, Overlay };

struct Asset {
    std::string Name;
    int Number;
    Treatment How;
    std::int64_t Capacity;
    Scaling Scale = Scaling::Board;
};

std::vector<Asset> PictureAssets()
{
    std::vector<Asset> assets = {
        {"background.jpg", SpriteBackground, Treatment::FitToScreen, FullScreenCapacity},
        {"back.png", SpriteBack, Treatment::KeepAlpha, PictureCapacity},
        {"shadow.png", SpriteShadow, Treatment::KeepAlpha, PictureCapacity},
    };
    for (int n = 1; n <= 24; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "card%02d.png", n);
        assets.push_back({name, n + 4, Treatment::KeepAlpha, PictureCapacity});
    }
    const std::vector<Asset> rest = {
        {"menu.png", SpriteMenu, Treatment::KeepAlpha, PictureCapacity, Scaling::Overlay},
        {"menushadow.png", SpriteMenuShadow, Treatment::KeepAlpha, PictureCapacity, Scaling::Overlay},
        {"well done shadow.png", SpriteWellDoneShadow, Treatment::KeepAlpha, PictureCapacity, Scaling::Overlay},
        {"well done.png", SpriteWellDone, Treatment::KeepAlpha, PictureCapacity, Scaling::Overlay},
        {"gradient.png", SpriteGradient, Treatment::KeyColour, PictureCapacity, Scaling::Overlay},
        {"pointer.png", SpritePointer, Treatment::KeepAlpha, PictureCapacity, Scaling::Overlay},
        {"left.png", ImageLeft, Treatment::Image, PictureCapacity, Scaling::Overlay},
        {"left off.png", SpriteLeftOff, Treatment::KeyColour, PictureCapacity, Scaling::Overlay},
        {"right.png", ImageRight, Treatment::Image, PictureCapacity, Scaling::Overlay},
        {"right off.png", SpriteRightOff, Treatment::KeyColour, PictureCapacity, Scaling::Overlay},
        {"box.png", SpriteBox, Treatment::KeyColour, PictureCapacity, Scaling::Overlay},
        {"boxx.png", SpriteBoxTicked, Treatment::KeyColour, PictureCapacity, Scaling::Overlay},
        {"snowflake.png", SpriteSnowflake, Treatment::KeepAlpha, PictureCapacity},
        {"logo gk.png", SpriteGameLogo, Treatment::FitToScreen, FullScreenCapacity},
        {"logo qfw.png", SpriteStudioLogo, Treatment::FitToScreen, FullScreenCapacity},
    };
    assets.insert(assets.end(), rest.begin(), rest.end());
    return assets;
}

std::string AssetLabel(const std::string& name)
{
    // This one label has always been written without parentheses.
    if (name == "left off.png") {
        return "Load asset left off.png:";
    }
    return "Load asset (" + name + "):";
}

// A working buffer left uninitialised: the unpack fills what it reports.
std::unique_ptr<std::uint8_t[]> Allocate(std::int64_t capacity)
{
    return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(capacity)]);
}

// The picture decoded, fitted to the screen and made into a keyed sprite;
// false when it does not decode or is too small to fit.
bool FitToScreen(GameState& g, int sprite, const std::uint8_t* bytes, std::size_t size)
{
    if (!g.Images.image_from_memory(ImageScratch, bytes, size)) {
        return false;
    }
    const auto plan =
        PlanFit(g.Images.image_width(ImageScratch), g.Images.image_height(ImageScratch), g.ScreenWidth, g.ScreenHeight);
    if (!plan) {
        g.Images.image_free(ImageScratch);
        return false;
    }
    if (!plan->Copy) {
        g.Images.image_resize(ImageScratch, plan->ResizeWidth, plan->ResizeHeight);
    }
    g.Images.image_copy_rect(ImageScratch, ImageFitted, plan->CropX, plan->CropY, g.ScreenWidth, g.ScreenHeight);
    g.Images.image_free(ImageScratch);
    const bool drawing =
        g.Sprites.sprite_create(sprite, g.ScreenWidth, g.ScreenHeight, false) && g.Drawing.sprite_begin_drawing(sprite);
    if (drawing) {
        g.Drawing.draw_image(ImageFitted, 0, 0);
    }
    // Drawn into the sprite, the picture is let go before the sprite's
    // texture is made: three screen-sized copies at once would be one too many.
    g.Images.image_free(ImageFitted);
    if (drawing) {
        g.Drawing.drawing_end();
    }
    return true;
}

// The unpacked bytes made into the asset's sprite or image; false when they do not decode.
bool DecodePicture(GameState& g, const Asset& asset, const std::uint8_t* bytes, std::size_t size)
{
    switch (asset.How) {
    case Treatment::KeepAlpha:
        return g.Sprites.sprite_from_memory(asset.Number, bytes, size, true);
    case Treatment::KeyColour:
        return g.Sprites.sprite_from_memory(asset.Number, bytes, size, false);
    case Treatment::Image:
        return g.Images.image_from_memory(asset.Number, bytes, size);
    case Treatment::FitToScreen:
        return FitToScreen(g, asset.Number, bytes, size);
    }
    return false;
}

// The asset unpacked into a buffer of its capacity; the size unpacked, 0 or less when none.
std::int64_t Unpack(GameState& g, std::int64_t pack, const Asset& asset, std::unique_ptr<std::uint8_t[]>& buffer)
{
    buffer = Allocate(asset.Capacity);
    return buffer ? g.Packs.pack_unpack_to_memory(pack, buffer.get(), asset.Capacity, asset.Name) : std::int64_t{-1};
}

void LoadUnpacked(GameState& g, const Asset& asset, std::unique_ptr<std::uint8_t[]>& buffer, std::int64_t size)
{
    const auto bytes = static_cast<std::size_t>(size);
    if (!DecodePicture(g, asset, buffer.get(), bytes)) {
        // Unpacked but damaged: a card that draws nothing could never be matched.
        AssetFailure(g, asset.Name);
    }
    buffer.reset();
    LogOutcome(g, AssetLabel(asset.Name), true);
}

// An overlay picture drawn at the overlay's scale, under the name the art
// generator gives it, its buffer as many times larger as its pixels are more.
Asset AtScale(const GameState& g, const Asset& asset)
{
    Asset scaled = asset;
    scaled.Name = ScaledPictureName(asset.Name, g.OverlayHalves);
    scaled.Capacity = asset.Capacity * g.OverlayHalves * g.OverlayHalves / (UnitHalves * UnitHalves);
    return scaled;
}

// A 1x picture made as many times larger as the overlay, smoothly: an image
// resized, a sprite drawn zoomed.
void Enlarge(GameState& g, const Asset& asset)
{
    if (asset.How == Treatment::Image) {
        g.Images.image_resize(asset.Number, Scaled(g, g.Images.image_width(asset.Number)),
                              Scaled(g, g.Images.image_height(asset.Number)));
    } else {
        g.Sprites.sprite_zoom(asset.Number, Scaled(g, g.Sprites.sprite_width(asset.Number)),
                              Scaled(g, g.Sprites.sprite_height(asset.Number)));
    }
}

void LoadPicture(GameState& g, std::int64_t pack, const Asset& asset)
{
    std::unique_ptr<std::uint8_t[]> buffer;
    const bool scaled = asset.Scale == Scaling::Overlay && g.OverlayHalves != UnitHalves;
    if (scaled) {
        const Asset larger = AtScale(g, asset);
        const std::int64_t size = Unpack(g, pack, larger, buffer);
        if (size > 0) {
            LoadUnpacked(g, larger, buffer, size);
            return;
        }
        // A pack without the picture at this scale (a foreign one, or a scale
        // nobody drew): the 1x picture, enlarged.
    }
    const std::int64_t size = Unpack(g, pack, asset, buffer);
    if (size <= 0) {
        AssetFailure(g, asset.Name);
    }
    LoadUnpacked(g, asset, buffer, size);
    if (scaled) {
        Enlarge(g, asset);
    }
}

std::string DataPackPath(const GameState& g)
{
    return g.GameDir + "GlimmerdeckData.zelk";
}

} // namespace

void DecodeAssetsAhead(GameState& g)
{
    std::vector<std::string> names = {MusicName};
    for (const Asset& asset : PictureAssets()) {
        names.push_back(asset.Name);
    }
    for (const SoundEffectEntry& entry : SoundEffectEntries) {
        names.push_back(entry.Name);
    }
    g.Process.decode_ahead(DataPackPath(g), names);
}

void LoadMusic(GameState& g)
{
    const std::string name = MusicName;
    const std::int64_t pack = g.Packs.pack_open(DataPackPath(g), PackKind::BlockPack);
    if (pack == 0) {
        AssetFailure(g, name);
    }
    auto buffer = Allocate(MusicCapacity);
    const std::int64_t size = buffer ? g.Packs.pack_unpack_to_memory(pack, buffer.get(), MusicCapacity, name) : -1;
    if (size <= 0 || !g.Sound.sound_from_memory(0, buffer.get(), static_cast<std::size_t>(size))) {
        AssetFailure(g, name);
    }
    buffer.reset();
    LogOutcome(g, AssetLabel(name), true);
    g.Packs.pack_close(pack);
}

bool LoadCardFaces(GameState& g)
{
    const std::int64_t pack = g.Packs.pack_open(DataPackPath(g), PackKind::BlockPack);
    if (pack == 0) {
        return false;
    }
    bool all = true;
    for (const Asset& asset : PictureAssets()) {
        if (asset.Number < SpriteFirstFace || asset.Number > SpriteLastFace) {
            continue;
        }
        auto buffer = Allocate(asset.Capacity);
        const std::int64_t size =
            buffer ? g.Packs.pack_unpack_to_memory(pack, buffer.get(), asset.Capacity, asset.Name) : std::int64_t{-1};
        all = size > 0 && DecodePicture(g, asset, buffer.get(), static_cast<std::size_t>(size)) && all;
    }
    g.Packs.pack_close(pack);
    return all;
}

void LoadPictures(GameState& g)
{
    const std::int64_t pack = g.Packs.pack_open(DataPackPath(g), PackKind::BlockPack);
    if (pack == 0) {
        AssetFailure(g, "");
    }
    for (const Asset& asset : PictureAssets()) {
        LoadPicture(g, pack, asset);
    }
    g.Packs.pack_close(pack);
    g.SplashPicturesHeld = true;
}

void LoadSoundEffects(GameState& g)
{
    const std::int64_t pack = g.Packs.pack_open(DataPackPath(g), PackKind::BlockPack);
    // One buffer serves every entry: each is made into its sounds before the next.
    const auto buffer = pack != 0 ? Allocate(SoundEffectCapacity) : nullptr;
    for (const SoundEffectEntry& entry : SoundEffectEntries) {
        const std::int64_t size =
            buffer ? g.Packs.pack_unpack_to_memory(pack, buffer.get(), SoundEffectCapacity, entry.Name) : -1;
        bool loaded = size > 0;
        for (int number = entry.First; loaded && number <= entry.Last; ++number) {
            loaded = g.Sound.sound_from_memory(number, buffer.get(), static_cast<std::size_t>(size));
        }
        LogOutcome(g, AssetLabel(entry.Name), loaded);
    }
    if (pack != 0) {
        g.Packs.pack_close(pack);
    }
}

void ReleaseSplashPictures(GameState& g)
{
    if (!g.SplashPicturesHeld || g.Scene == SceneStudioLogo || g.Scene == SceneGameLogo) {
        return;
    }
    g.Sprites.sprite_free(SpriteGameLogo);
    g.Sprites.sprite_free(SpriteStudioLogo);
    g.SplashPicturesHeld = false;
}

} // namespace glimmer
