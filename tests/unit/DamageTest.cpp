// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "redraw/Damage.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace glimmer::testing {
namespace {

// Checks the box arithmetic behind partial redraws: DisjointCover, which turns a list of changed
// boxes into boxes on the screen that do not overlap, and Subtract, which cuts one box out of
// another. Random input is held to general properties, since many covers would be right, while
// hand-made cases pin exact results. Both DisjointCover tests clip against this one small screen,
// small enough to check pixel by pixel.
const Box Screen{0, 0, 64, 48};

// Right and Bottom are exclusive, so Box{3, 3, 4, 4} holds the single pixel 3,3 and boxes sharing
// an edge have no pixel in common.
bool Covers(const std::vector<Box>& boxes, int x, int y)
{
    for (const Box& box : boxes)
        if (x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom)
            return true;
    return false;
}

TEST(DisjointCover, CoversEveryChangedPixelOnScreenWithBoxesThatNeverOverlap)
{
    // The fixed seed repeats the same boxes on each run with a given standard library, so the
    // round number in a failure message is enough to find the case again.
    std::mt19937 random(7);
    // The range passes the screen on every side: a box at -10 may end at -9, wholly outside, or at
    // 2, partly inside.
    std::uniform_int_distribution<int> position(-10, 70);
    std::uniform_int_distribution<int> size(1, 12);
    for (int round = 0; round < 200; ++round) {
        std::vector<Box> changed;
        const int count = 1 + round % 12;
        for (int i = 0; i < count; ++i) {
            const int x = position(random);
            const int y = position(random);
            changed.push_back(Box{x, y, x + size(random), y + size(random)});
        }
        const std::vector<Box> cover = DisjointCover(changed, Screen);
        for (std::size_t i = 0; i < cover.size(); ++i) {
            // A box that clipping leaves unchanged lies wholly on the screen.
            EXPECT_EQ(Intersection(cover[i], Screen), cover[i]) << "round " << round;
            for (std::size_t j = i + 1; j < cover.size(); ++j)
                EXPECT_FALSE(Overlap(cover[i], cover[j])) << "round " << round;
        }
        // Only the part of a changed box on the screen has to be covered, hence the clamped loops.
        for (const Box& box : changed)
            for (int y = std::max(box.Top, 0); y < std::min(box.Bottom, Screen.Bottom); ++y)
                for (int x = std::max(box.Left, 0); x < std::min(box.Right, Screen.Right); ++x)
                    ASSERT_TRUE(Covers(cover, x, y)) << "round " << round << " pixel " << x << "," << y;
    }
}

TEST(DisjointCover, Cases)
{
    struct Case {
        const char* Name;
        std::vector<Box> Changed;
        std::vector<Box> Expected;
    };
    // One box over the near pair would repaint 220 pixels for 200 changed ones. In the last case
    // 64 x 25 = 1600 pixels exceed half of 3072.
    const Case cases[] = {
        {"nothing changed", {}, {}},
        {"off the screen", {{-20, -20, -1, -1}, {64, 0, 80, 10}}, {}},
        {"clipped to the screen", {{-5, -5, 10, 10}}, {{0, 0, 10, 10}}},
        {"overlapping boxes become one", {{0, 0, 10, 10}, {5, 5, 15, 15}}, {{0, 0, 15, 15}}},
        {"far apart boxes stay apart", {{0, 0, 4, 4}, {60, 44, 64, 48}}, {{0, 0, 4, 4}, {60, 44, 64, 48}}},
        {"near boxes stay apart", {{0, 0, 10, 10}, {12, 0, 22, 10}}, {{0, 0, 10, 10}, {12, 0, 22, 10}}},
        {"boxes that fill their union become one", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
        {"more than half the screen is all of it", {{0, 0, 64, 25}}, {Screen}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisjointCover(c.Changed, Screen), c.Expected) << c.Name;

    // All 5000 boxes name the same pixel, yet the whole screen is expected.
    const std::vector<Box> dust(5000, Box{3, 3, 4, 4});
    EXPECT_EQ(DisjointCover(dust, Screen), std::vector<Box>{Screen}) << "very many changes";
}

TEST(Subtract, LeavesWhatLiesOutsideTheHole)
{
    struct Case {
        const char* Name;
        Box From;
        Box Hole;
        std::int64_t RemainingArea;
        // An upper limit, so Subtract stays free in how it cuts the remainder.
        std::size_t MostPieces;
    };
    const Case cases[] = {
        {"apart", {0, 0, 10, 10}, {20, 20, 30, 30}, 100, 1},
        {"swallowed", {2, 2, 8, 8}, {0, 0, 10, 10}, 0, 0},
        {"hole in the middle", {0, 0, 10, 10}, {3, 3, 6, 6}, 91, 4},
        {"bitten at a corner", {0, 0, 10, 10}, {5, 5, 20, 20}, 75, 2},
        {"cut across", {0, 0, 10, 10}, {-5, 4, 20, 6}, 80, 2},
    };
    for (const Case& c : cases) {
        std::vector<Box> pieces;
        Subtract(c.From, c.Hole, pieces);
        std::int64_t area = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            area += pieces[i].Area();
            EXPECT_FALSE(Overlap(pieces[i], c.Hole)) << c.Name;
            // Pieces inside From, clear of the hole and of each other, with the right total area,
            // can only be exactly what remains, such as 100 - 25 = 75 for the bitten corner.
            EXPECT_EQ(Intersection(pieces[i], c.From), pieces[i]) << c.Name;
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(Overlap(pieces[i], pieces[j])) << c.Name;
        }
        EXPECT_EQ(area, c.RemainingArea) << c.Name;
        EXPECT_LE(pieces.size(), c.MostPieces) << c.Name;
    }
}

} // namespace
} // namespace glimmer::testing
