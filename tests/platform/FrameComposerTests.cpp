// What the composer leaves on the back buffer, read before any present: a
// frame drawn straight (one opaque picture and a little over it), the same
// frame again with no draws, and frames kept as pictures, with and without a
// whole-screen overlay.

#include "platform/sdl/FrameComposer.h"
#include "platform/sdl/OpenGlDriver.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace glimmer::test {
namespace {

constexpr int Width = 64;
constexpr int Height = 48;

struct Rgb {
    int R, G, B;
};

Rgb Ground(int x, int y)
{
    return {x * 4, y * 5, 90};
}

class FrameComposerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs an X display; run through tests/e2e/harness/run-with-display.sh";
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        Window = SDL_CreateWindow("composer test", 0, 0, Width, Height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        ASSERT_NE(Window, nullptr);
        Renderer = SDL_CreateRenderer(Window, OpenGlDriverIndex(), SDL_RENDERER_ACCELERATED);
        ASSERT_NE(Renderer, nullptr);
        Composer.SetRenderer(Renderer);
        std::vector<std::uint8_t> ground;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                ground.insert(ground.end(), {static_cast<std::uint8_t>(Ground(x, y).R),
                                             static_cast<std::uint8_t>(Ground(x, y).G),
                                             static_cast<std::uint8_t>(Ground(x, y).B), 255});
        Background = Picture(Width, Height, ground);
        Spot = Picture(2, 2, std::vector<std::uint8_t>(16, 255)); // opaque white
        Dimming = std::make_shared<SpriteTexture>(SDL_Color{0, 0, 0, 255}, Width, Height, Box{0, 0, Width, Height});
    }

    void TearDown() override
    {
        Background.reset();
        Spot.reset();
        Dimming.reset();
        Composer.SetRenderer(nullptr);
        if (Renderer != nullptr)
            SDL_DestroyRenderer(Renderer);
        if (Window != nullptr)
            SDL_DestroyWindow(Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    TexturePtr Picture(int width, int height, const std::vector<std::uint8_t>& rgba)
    {
        SDL_Texture* texture =
            SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        EXPECT_NE(texture, nullptr);
        SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
        return std::make_shared<SpriteTexture>(texture, width, height, Box{0, 0, width, height});
    }

    void Draw(const TexturePtr& picture, int x, int y, SDL_BlendMode blend, Uint8 alpha = 255)
    {
        const SDL_Rect source{0, 0, picture->TextureWidth(), picture->TextureHeight()};
        Composer.Record(DrawCommand{picture, source, SDL_Rect{x, y, source.w, source.h}, blend, alpha,
                                    SDL_ScaleModeNearest});
    }

    // The back buffer as the composer left it.
    std::vector<std::uint8_t> BackBuffer()
    {
        std::vector<std::uint8_t> pixels(Width * Height * 4);
        EXPECT_EQ(SDL_RenderReadPixels(Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), Width * 4), 0);
        return pixels;
    }

    // Pixels off by more than one in a channel from what the function expects.
    template <typename Expected>
    int Wrong(const std::vector<std::uint8_t>& pixels, Expected expected)
    {
        int wrong = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const std::uint8_t* p = &pixels[static_cast<std::size_t>((y * Width + x) * 4)];
                const Rgb e = expected(x, y);
                wrong += std::abs(p[0] - e.R) > 1 || std::abs(p[1] - e.G) > 1 || std::abs(p[2] - e.B) > 1 ? 1 : 0;
            }
        }
        return wrong;
    }

    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    FrameComposer Composer;
    TexturePtr Background;
    TexturePtr Spot;
    TexturePtr Dimming;
};

TEST_F(FrameComposerTest, TheBackBufferShowsEachKindOfFrame)
{
    // Spots at (10, 10) and, when busy, a row of them along y = 30.
    const auto withSpots = [](bool busy, int dim) {
        return [busy, dim](int x, int y) {
            const bool spot = (x >= 10 && x < 12 && y >= 10 && y < 12) || (busy && y >= 30 && y < 32);
            const Rgb under = spot ? Rgb{255, 255, 255} : Ground(x, y);
            return Rgb{under.R * (255 - dim) / 255, under.G * (255 - dim) / 255, under.B * (255 - dim) / 255};
        };
    };
    const auto frame = [&](bool busy, int dim) {
        Draw(Background, 0, 0, SDL_BLENDMODE_NONE);
        Draw(Spot, 10, 10, SDL_BLENDMODE_BLEND);
        if (busy)
            for (int x = 0; x < Width; x += 2)
                Draw(Spot, x, 30, SDL_BLENDMODE_BLEND);
        if (dim > 0)
            Draw(Dimming, 0, 0, SDL_BLENDMODE_BLEND, static_cast<Uint8>(dim));
    };
    struct Step {
        const char* What;
        bool Draws;
        bool Busy;
        int Dim;
    };
    const Step steps[] = {
        {"one picture and a spot, drawn straight", true, false, 0},
        {"no draws: the same again", false, false, 0},
        {"busy: kept as a picture", true, true, 0},
        {"no draws: the kept picture again", false, true, 0},
        {"dimmed: the board kept under the overlay", true, true, 128},
        {"dimmed, no draws", false, true, 128},
        {"the overlay gone", true, true, 0},
        {"straight again", true, false, 0},
    };
    for (const Step& step : steps) {
        if (step.Draws)
            frame(step.Busy, step.Dim);
        Composer.Show();
        EXPECT_EQ(Wrong(BackBuffer(), withSpots(step.Busy, step.Dim)), 0) << step.What;
    }
}

} // namespace
} // namespace glimmer::test
