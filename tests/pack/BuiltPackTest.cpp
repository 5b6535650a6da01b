// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The packs the build made: every asset the game loads is there, fits its
// working buffer unpacked, and has the size its sprite expects.

#include "packs/BlockPack.h"
#include "posix/PackFile.h"
#include "presentation/OverlayScale.h"
#include "support/ImageSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace glimmer::testing {
namespace {

constexpr std::uint64_t MiB = 1024 * 1024;

struct Expectation {
    std::string Name;
    std::uint64_t Capacity;
};

std::vector<Expectation> Assets()
{
    std::vector<Expectation> assets = {
        {"music.ogg", 15 * MiB},
        {"background.jpg", 4 * MiB},
        {"logo gk.png", 4 * MiB},
        {"logo qfw.png", 4 * MiB},
        {"back.png", 200 * 1024},
        {"shadow.png", 200 * 1024},
        {"menu.png", 200 * 1024},
        {"menushadow.png", 200 * 1024},
        {"well done.png", 200 * 1024},
        {"well done shadow.png", 200 * 1024},
        {"gradient.png", 200 * 1024},
        {"pointer.png", 200 * 1024},
        {"left.png", 200 * 1024},
        {"left off.png", 200 * 1024},
        {"right.png", 200 * 1024},
        {"right off.png", 200 * 1024},
        {"box.png", 200 * 1024},
        {"boxx.png", 200 * 1024},
        {"snowflake.png", 200 * 1024},
        // The sound effects: a few seconds at most, so a small buffer each.
        {"card-turn.ogg", 200 * 1024},
        {"pair-found.ogg", 200 * 1024},
        {"pair-back.ogg", 200 * 1024},
        {"board-cleared.ogg", 200 * 1024},
    };
    for (int n = 1; n <= 24; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "card%02d.png", n);
        assets.push_back({name, 200 * 1024});
    }
    return assets;
}

class BuiltPackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pack_ = OpenPackFile(std::string(GLIMMER_GAME_DIR) + "/GlimmerdeckData.zelk");
        ASSERT_TRUE(pack_.has_value()) << "the build makes the data pack beside the executable";
    }

    std::vector<std::uint8_t> Unpack(const Expectation& asset)
    {
        std::vector<std::uint8_t> bytes(asset.Capacity);
        const std::int64_t size =
            pack_->UnpackToMemory(bytes.data(), static_cast<std::int64_t>(bytes.size()), asset.Name);
        EXPECT_GT(size, 0) << asset.Name << " is missing or does not fit " << asset.Capacity << " bytes";
        bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        return bytes;
    }

    std::optional<BlockPack> pack_;
};

TEST_F(BuiltPackTest, EveryAssetIsThereAndFitsItsBuffer)
{
    for (const Expectation& asset : Assets()) {
        Unpack(asset);
    }
}

TEST_F(BuiltPackTest, PicturesHaveTheSizesTheirSpritesExpect)
{
    const auto sizeOf = [this](const std::string& name, std::uint64_t capacity) {
        const auto bytes = Unpack({name, capacity});
        const auto size = DecodedSize(bytes.data(), bytes.size());
        EXPECT_TRUE(size.has_value()) << name << " is no PNG or JPEG";
        return size.value_or(PictureSize{0, 0});
    };
    for (const char* name : {"background.jpg", "logo gk.png", "logo qfw.png"}) {
        const PictureSize s = sizeOf(name, 4 * MiB);
        EXPECT_GE(s.Width, 1920) << name;
        EXPECT_EQ(s.Width * 9, s.Height * 16) << name << " is 16:9";
    }
    const PictureSize back = sizeOf("back.png", 200 * 1024);
    EXPECT_EQ(back.Width, back.Height);
    EXPECT_GE(back.Width, 256);
    for (int n = 1; n <= 24; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "card%02d.png", n);
        const PictureSize card = sizeOf(name, 200 * 1024);
        EXPECT_EQ(card.Width, back.Width) << name;
        EXPECT_EQ(card.Height, back.Height) << name;
    }
    const PictureSize shadow = sizeOf("shadow.png", 200 * 1024);
    EXPECT_EQ(shadow.Width, back.Width);
    const PictureSize menu = sizeOf("menu.png", 200 * 1024);
    EXPECT_EQ(menu.Width, 678) << "the credits centre line falls on mx + 339";
    EXPECT_GE(menu.Height, 600);
    EXPECT_LE(menu.Height, 660);
}

// Big screens draw the pictures over the board from versions made at their
// scale: each is there for 1.5x, 2x and 2.5x, that many times the 1x picture's
// size (to the nearest pixel), and fits a buffer that many times larger squared.
TEST_F(BuiltPackTest, OverlayPicturesAreThereAtEveryLargerScale)
{
    const auto sizeOf = [this](const std::string& name, std::uint64_t capacity) {
        const auto bytes = Unpack({name, capacity});
        return DecodedSize(bytes.data(), bytes.size()).value_or(PictureSize{0, 0});
    };
    for (const char* name :
         {"menu.png", "menushadow.png", "well done.png", "well done shadow.png", "gradient.png", "pointer.png",
          "left.png", "left off.png", "right.png", "right off.png", "box.png", "boxx.png"}) {
        const PictureSize one = sizeOf(name, 200 * 1024);
        for (const std::int64_t halves : {3, 4, 5}) {
            const std::string scaled = ScaledPictureName(name, halves);
            const PictureSize s = sizeOf(scaled, static_cast<std::uint64_t>(200 * 1024 * halves * halves / 4));
            EXPECT_EQ(s.Width, std::lround(static_cast<double>(one.Width * halves) / 2.0)) << scaled;
            EXPECT_EQ(s.Height, std::lround(static_cast<double>(one.Height * halves) / 2.0)) << scaled;
        }
    }
}

} // namespace
} // namespace glimmer::testing
