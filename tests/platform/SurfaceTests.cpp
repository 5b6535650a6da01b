// The surface helpers that start-up runs on every picture: new surfaces
// (large ones in mappings of their own), the key colour and the opaque band,
// each against a plain pixel-by-pixel statement of what it must give.

#include "PlatformFixture.h"

#include "platform/sdl/SdlSurface.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace glimmer::test {
namespace {

// A surface of random pixels whose rows may be longer than its pixels;
// alphaChoices picks the alpha values, and some pixels take the key's colour.
struct RandomSurface {
    std::vector<std::uint8_t> Memory;
    SurfacePtr Surface;
};

RandomSurface MakeRandom(int width, int height, int padding, std::uint32_t seed,
                         const std::vector<std::uint8_t>& alphaChoices, Colour key)
{
    RandomSurface made;
    const int pitch = width * 4 + padding;
    made.Memory.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height));
    std::mt19937 random(seed);
    for (auto& byte : made.Memory)
        byte = static_cast<std::uint8_t>(random());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = made.Memory.data() + static_cast<std::ptrdiff_t>(y) * pitch + 4 * x;
            p[3] = alphaChoices[random() % alphaChoices.size()];
            if (random() % 3 == 0) {
                p[0] = static_cast<std::uint8_t>(key & 0xFFu);
                p[1] = static_cast<std::uint8_t>((key >> 8) & 0xFFu);
                p[2] = static_cast<std::uint8_t>((key >> 16) & 0xFFu);
            }
        }
    made.Surface.reset(
        SDL_CreateRGBSurfaceWithFormatFrom(made.Memory.data(), width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32));
    return made;
}

TEST(SurfaceTest, KeyColourClearsExactlyThePixelsOfThatColourAndNothingBesideThem)
{
    for (const Colour key : {Colour{0}, MakeColour(255, 255, 255), MakeColour(12, 200, 7)}) {
        for (const int padding : {0, 12}) {
            RandomSurface made = MakeRandom(37, 11, padding, 5u + key, {0, 1, 128, 254, 255}, key);
            ASSERT_TRUE(made.Surface);
            const std::vector<std::uint8_t> before = made.Memory;
            ApplyKeyColour(made.Surface.get(), key);
            const int pitch = made.Surface->pitch;
            for (int y = 0; y < 11; ++y) {
                for (int x = 0; x < 37 * 4 + padding; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + x;
                    const std::uint8_t* old = before.data() + static_cast<std::size_t>(y) * pitch + (x / 4) * 4;
                    std::uint8_t expected = before[at];
                    if (x < 37 * 4 && x % 4 == 3) {
                        const bool keyed = old[0] == (key & 0xFFu) && old[1] == ((key >> 8) & 0xFFu) &&
                                           old[2] == ((key >> 16) & 0xFFu);
                        expected = keyed ? 0 : 255;
                    }
                    ASSERT_EQ(made.Memory[at], expected) << "key " << key << " padding " << padding << " at " << x
                                                         << "," << y;
                }
            }
        }
    }
}

// The longest run of fully opaque rows or columns, stated plainly.
Box ReferenceBand(const SDL_Surface* surface)
{
    const auto alphaAt = [surface](int x, int y) {
        return static_cast<const std::uint8_t*>(surface->pixels)[static_cast<std::ptrdiff_t>(y) * surface->pitch +
                                                                 4 * x + 3];
    };
    const auto longest = [](int count, auto opaque) {
        std::pair<int, int> best{0, 0};
        for (int start = 0; start < count; ++start) {
            int end = start;
            while (end < count && opaque(end))
                ++end;
            if (end - start > best.second - best.first)
                best = {start, end};
        }
        return best;
    };
    const auto rows = longest(surface->h, [&](int y) {
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y) != 255)
                return false;
        return true;
    });
    const auto columns = longest(surface->w, [&](int x) {
        for (int y = 0; y < surface->h; ++y)
            if (alphaAt(x, y) != 255)
                return false;
        return true;
    });
    const Box rowBand{0, rows.first, surface->w, rows.second};
    const Box columnBand{columns.first, 0, columns.second, surface->h};
    return rowBand.Area() >= columnBand.Area() ? rowBand : columnBand;
}

TEST(SurfaceTest, OpaqueBandIsTheLongestRunOfOpaqueRowsOrColumns)
{
    struct Case {
        int Width, Height, Padding;
        std::vector<std::uint8_t> Alphas;
    };
    // Mostly opaque pictures give long runs; all or none opaque are the edges.
    const Case cases[] = {{40, 30, 0, {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 254}},
                          {33, 50, 8, {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0}},
                          {20, 20, 0, {255}},
                          {20, 20, 4, {0, 128}},
                          {1, 9, 0, {255, 255, 0}},
                          {9, 1, 0, {255, 255, 0}}};
    std::uint32_t seed = 1;
    for (const Case& c : cases) {
        for (int round = 0; round < 20; ++round) {
            RandomSurface made = MakeRandom(c.Width, c.Height, c.Padding, seed++, c.Alphas, 0);
            ASSERT_TRUE(made.Surface);
            const Box expected = ReferenceBand(made.Surface.get());
            const Box band = OpaqueBand(made.Surface.get());
            ASSERT_EQ(band, expected) << c.Width << "x" << c.Height << " round " << round << ": " << band.Left
                                      << "," << band.Top << " " << band.Right << "," << band.Bottom << " instead of "
                                      << expected.Left << "," << expected.Top << " " << expected.Right << ","
                                      << expected.Bottom;
        }
    }
}

std::size_t MappingCount()
{
    std::ifstream maps("/proc/self/maps");
    std::size_t lines = 0;
    for (std::string line; std::getline(maps, line);)
        ++lines;
    return lines;
}

// Small and large alike: RGBA32, rows of exactly the width, transparent black;
// a large one's mapping goes with it.
TEST(SurfaceTest, NewSurfacesAreClearAndLargeOnesGiveTheirMemoryBack)
{
    const std::pair<int, int> sizes[] = {{3, 2}, {511, 511}, {512, 512}, {1920, 1080}};
    for (const auto& [width, height] : sizes) {
        SurfacePtr surface = NewSurface(width, height);
        ASSERT_TRUE(surface) << width << "x" << height;
        EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_RGBA32);
        EXPECT_EQ(surface->pitch, width * 4);
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        const std::size_t size = static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(height);
        EXPECT_EQ(std::count(bytes, bytes + size, 0), static_cast<std::ptrdiff_t>(size)) << width << "x" << height;
        // Drawn on as any surface: a blit lands.
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 1, 2, 3, 4));
        EXPECT_EQ(PixelAt(surface.get(), width - 1, height - 1), MakeColour(1, 2, 3, 4));
    }
    NewSurface(1920, 1080).reset();
    const std::size_t before = MappingCount();
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(NewSurface(1920, 1080));
    EXPECT_LE(MappingCount(), before + 2) << "each large surface unmaps its pixels when freed";
    EXPECT_FALSE(NewSurface(0, 10));
    EXPECT_FALSE(NewSurface(16385, 1));
}

} // namespace
} // namespace glimmer::test
