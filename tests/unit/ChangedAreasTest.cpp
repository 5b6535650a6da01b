// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a frame's draws differ from the last frame's: every pixel that shows
// something else must be redrawn, and pixels that show the same need not be.

#include "support/RedrawDraws.h"

#include "redraw/ChangedAreas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace glimmer::testing {
namespace {

constexpr int Board = 0;
constexpr int Card = 1;
constexpr int Flake = 2;
constexpr int Panel = 3;
constexpr int CardSize = 8;
constexpr int CardY = 10;

using Pixels = std::set<std::pair<int, int>>;

Pixels On(const std::vector<Box>& boxes)
{
    Pixels pixels;
    for (const Box& box : boxes) {
        const Box inside = Intersection(box, TestScreen);
        for (int y = inside.Top; y < inside.Bottom; ++y)
            for (int x = inside.Left; x < inside.Right; ++x)
                pixels.insert({x, y});
    }
    return pixels;
}

// The board, then see-through cards in a row at the places given.
std::vector<TestDraw> Cards(std::initializer_list<int> places)
{
    std::vector<TestDraw> draws{Solid(Board, 0, 0, TestScreen.Right, TestScreen.Bottom)};
    for (const int place : places)
        draws.push_back(SeeThrough(Card, CardSize * place, CardY, CardSize, CardSize));
    return draws;
}

Box CardAt(int place)
{
    return Box{CardSize * place, CardY, CardSize * place + CardSize, CardY + CardSize};
}

TEST(ChangedAreas, CoverExactlyThePixelsThatShowSomethingElse)
{
    struct Case {
        const char* Name;
        std::vector<TestDraw> Before;
        std::vector<TestDraw> After;
        std::vector<Box> Changed;
    };
    const Case cases[] = {
        {"nothing changed", Cards({1, 2, 3}), Cards({1, 2, 3}), {}},
        {"nothing drawn before", {}, Cards({}), {TestScreen}},
        {"a card moved",
         Cards({1, 2}),
         {Solid(Board, 0, 0, 64, 48), SeeThrough(Card, 8, CardY, 8, 8), SeeThrough(Card, 20, CardY, 8, 8)},
         {CardAt(2), Box{20, CardY, 28, CardY + CardSize}}},
        {"two cards went mid-list", Cards({1, 2, 3, 4, 5, 6}), Cards({1, 2, 4, 6}), {CardAt(3), CardAt(5)}},
        {"a card came back, one came last", Cards({1, 2, 4, 6}), Cards({1, 2, 3, 4, 6, 7}), {CardAt(3), CardAt(7)}},
        {"the first card went", Cards({1, 2, 3, 4, 6, 7}), Cards({2, 3, 4, 6, 7}), {CardAt(1)}},
        {"a flake moved under a panel that stayed",
         {Solid(Board, 0, 0, 64, 48), SeeThrough(Flake, 2, 2, 2, 2), Solid(Panel, 0, 0, 16, 16, BlendMode::Over)},
         {Solid(Board, 0, 0, 64, 48), SeeThrough(Flake, 4, 4, 2, 2), Solid(Panel, 0, 0, 16, 16, BlendMode::Over)},
         {}},
        {"a flake moved over a panel",
         {Solid(Board, 0, 0, 64, 48), Solid(Panel, 0, 0, 16, 16), SeeThrough(Flake, 2, 2, 2, 2)},
         {Solid(Board, 0, 0, 64, 48), Solid(Panel, 0, 0, 16, 16), SeeThrough(Flake, 4, 4, 2, 2)},
         {Box{2, 2, 4, 4}, Box{4, 4, 6, 6}}},
        {"a flake moved out from under a panel",
         {Solid(Board, 0, 0, 64, 48), SeeThrough(Flake, 14, 2, 2, 2), Solid(Panel, 0, 0, 16, 16)},
         {Solid(Board, 0, 0, 64, 48), SeeThrough(Flake, 15, 2, 2, 2), Solid(Panel, 0, 0, 16, 16)},
         {Box{16, 2, 17, 4}}},
        {"the same card, fainter",
         Cards({1}),
         [] {
             std::vector<TestDraw> draws = Cards({1});
             draws[1].Alpha = 128;
             return draws;
         }(),
         {CardAt(1)}},
        {"another picture in the same place",
         Cards({1}),
         {Solid(Board, 0, 0, 64, 48), SeeThrough(Flake, 8, CardY, 8, 8)},
         {CardAt(1)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(On(ChangedAreas(c.Before, c.After, TestScreen)), On(c.Changed)) << c.Name;
}

// Very many small changes (a blizzard) are not worked out one by one.
TEST(ChangedAreas, VeryManyChangesAreTheWholeScreen)
{
    const std::vector<TestDraw> blizzard(1100, SeeThrough(Flake, 3, 3, 1, 1));
    EXPECT_EQ(ChangedAreas({}, blizzard, TestScreen), std::vector<Box>{TestScreen});
}

} // namespace
} // namespace glimmer::testing
