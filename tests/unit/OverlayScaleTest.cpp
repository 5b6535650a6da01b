// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The overlay's scale for a screen: its height over 1080 rounded down to a
// half, at least 1x, never so large that the 678-wide panel leaves the screen;
// lengths at that scale; the names of the larger pictures.

#include "presentation/OverlayScale.h"

#include <gtest/gtest.h>

namespace glimmer::testing {
namespace {

struct ScaleCase {
    std::int64_t Width, Height;
    // The scale in halves: 2 is 1x.
    std::int64_t Halves;
};

std::ostream& operator<<(std::ostream& out, const ScaleCase& c)
{
    return out << c.Width << "x" << c.Height;
}

class OverlayScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(OverlayScaleTest, FollowsTheHeightWithinTheWidth)
{
    const ScaleCase c = GetParam();
    EXPECT_EQ(OverlayHalvesFor(c.Width, c.Height), c.Halves);
    // Whatever the scale, the panel stays on the screen (or is 1x).
    const std::int64_t halves = OverlayHalvesFor(c.Width, c.Height);
    EXPECT_TRUE(halves == UnitHalves || ScaledBy(halves, 678) <= c.Width);
}

INSTANTIATE_TEST_SUITE_P(Screens, OverlayScaleTest,
                         ::testing::Values(
                             // The usual screens, from 720p to 5K.
                             ScaleCase{1280, 720, 2}, ScaleCase{1920, 1080, 2}, ScaleCase{2560, 1440, 2},
                             ScaleCase{2880, 1620, 3}, ScaleCase{3840, 2160, 4}, ScaleCase{5120, 2880, 5},
                             // Twice as wide as 1080p: the height decides, 1x.
                             ScaleCase{3840, 1080, 2},
                             // Portrait: 1920 / 1080 rounds down to 1.5, and the panel,
                             // 1017 wide at 1.5x, still fits the 1080 columns.
                             ScaleCase{1080, 1920, 3},
                             // Where the width holds it back: 2x would make the panel
                             // 1356 wide, 1.5x makes it 1017; below 1017 only 1x is left.
                             ScaleCase{1356, 2160, 4}, ScaleCase{1355, 2160, 3}, ScaleCase{1280, 2160, 3},
                             ScaleCase{1016, 2160, 2}, ScaleCase{800, 2880, 2},
                             // The edges of each step: 1619 is still 1x, 2159 still 1.5x.
                             ScaleCase{2879, 1619, 2}, ScaleCase{2880, 1621, 3}, ScaleCase{3839, 2159, 3},
                             ScaleCase{4800, 2700, 5},
                             // Small windows and no screen at all stay at 1x.
                             ScaleCase{800, 600, 2}, ScaleCase{0, 0, 2},
                             // An 8K screen is 4x: the art stops at 2.5x, the rest is enlarged.
                             ScaleCase{7680, 4320, 8}));

TEST(OverlayLengthTest, RoundsDownAtOneAndAHalf)
{
    EXPECT_EQ(ScaledBy(2, 269), 269);
    EXPECT_EQ(ScaledBy(3, 269), 403);
    EXPECT_EQ(ScaledBy(3, 274), 411);
    EXPECT_EQ(ScaledBy(4, 269), 538);
    EXPECT_EQ(ScaledBy(5, 269), 672);
    EXPECT_EQ(ScaledBy(5, 678), 1695);
}

TEST(OverlayPictureNameTest, NamesTheScaleBeforeTheExtension)
{
    EXPECT_EQ(ScaledPictureName("menu.png", 2), "menu.png");
    EXPECT_EQ(ScaledPictureName("menu.png", 3), "menu@1.5x.png");
    EXPECT_EQ(ScaledPictureName("menu.png", 4), "menu@2x.png");
    EXPECT_EQ(ScaledPictureName("left off.png", 5), "left off@2.5x.png");
    EXPECT_EQ(ScaledPictureName("well done shadow.png", 8), "well done shadow@4x.png");
}

} // namespace
} // namespace glimmer::testing
