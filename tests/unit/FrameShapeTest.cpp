// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What one draw hides of what lies under it, and what a frame's draw list is
// made of: a black veil over the board, an overlay, a splash.

#include "support/RedrawDraws.h"

#include "redraw/Draw.h"
#include "redraw/FrameShape.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace glimmer::testing {
namespace {

// Checks how single draws and whole draw lists are judged: which box a draw surely hides, how dark
// a black veil is, where an overlay begins in a frame, and whether a frame is a splash. The draws
// are built by the helpers Solid and SeeThrough and then altered field by field, so each case
// differs from a plain draw in just what it tests. The list tests depend on draw order, with
// earlier draws lying under later ones. These numbers only tell the test pictures apart.
constexpr int Board = 0;
constexpr int Veil = 1;
constexpr int Spot = 2;

// Starts from a see-through draw over the whole test screen, so the darkness comes from the colour
// and the intensity together. The cast keeps only the low eight bits, so alpha must lie in 0 to
// 255.
TestDraw BlackVeilOver(int alpha)
{
    TestDraw veil = SeeThrough(Veil, 0, 0, TestScreen.Right, TestScreen.Bottom);
    veil.SingleColour = Rgba{0, 0, 0, 255};
    veil.Alpha = static_cast<std::uint8_t>(alpha);
    return veil;
}

TEST(Cover, IsWhereTheDrawHidesWhatLiesUnder)
{
    struct Case {
        const char* Name;
        TestDraw Draw;
        Box Hidden;
    };
    TestDraw band = Solid(Spot, 10, 20, 8, 8, BlendMode::Over);
    // Opaque rows 2 to 5 of the picture land on screen rows 22 to 25, so the hidden box runs from
    // 22 to 26.
    band.OpaqueTexels = Box{0, 2, 8, 6}; // rounded corners above and below
    TestDraw clipped = Solid(Spot, 10, 20, 4, 8, BlendMode::Over);
    // The source begins at column 4, so of the opaque columns 0 to 5 only 4 and 5 are drawn, at
    // screen columns 10 and 11.
    clipped.Source = Rect{4, 0, 4, 8};
    clipped.OpaqueTexels = Box{0, 0, 6, 8}; // the right two columns clear
    // Each texel covers two pixels here. Leaving out one texel at every edge shrinks 10..26 by
    // 20..36 to 12..24 by 22..34.
    TestDraw doubled = Solid(Spot, 10, 20, 16, 16, BlendMode::Over);
    doubled.Source = Rect{0, 0, 8, 8};
    doubled.OpaqueTexels = Box{0, 0, 8, 8};
    TestDraw faint = Solid(Spot, 10, 20, 8, 8, BlendMode::Over);
    // One step below full intensity already lets something show through, so nothing counts as
    // hidden.
    faint.Alpha = 254;
    // Left plus width would pass INT_MAX, so the right edge has to be limited rather than added up
    // in plain int.
    TestDraw far = Solid(Spot, INT_MAX - 4, 0, 8, 8);
    const Case cases[] = {
        {"blended, no texel known opaque", SeeThrough(Spot, 10, 20, 8, 8), Box{}},
        {"a copy hides all it covers, opaque or not",
         [] {
             // Copying replaces the pixels below without blending, so they are hidden even where
             // the new picture is transparent.
             TestDraw copy = SeeThrough(Spot, 10, 20, 8, 8);
             copy.Blend = BlendMode::Copy;
             return copy;
         }(),
         Box{10, 20, 18, 28}},
        {"blended, all opaque", Solid(Spot, 10, 20, 8, 8, BlendMode::Over), Box{10, 20, 18, 28}},
        {"blended, opaque in a band", band, Box{10, 22, 18, 26}},
        {"blended, clipped to a part half opaque", clipped, Box{10, 20, 12, 28}},
        {"blended at twice its size: the edge texels mix with their neighbours", doubled, Box{12, 22, 24, 34}},
        {"blended at less than full intensity", faint, Box{}},
        {"far right: the edge stops at the largest coordinate", far, Box{INT_MAX - 4, 0, INT_MAX, 8}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cover(c.Draw), c.Hidden) << c.Name;
}

TEST(BlackVeil, IsTheDarknessABlackOverlayLaysOverTheBoard)
{
    struct Case {
        const char* Name;
        TestDraw Draw;
        int Alpha;
    };
    // The darkness is the product of colour alpha and draw intensity: 128 at full intensity stays
    // 128, while 128 x 128 / 255 gives 64.
    TestDraw halfBlack = BlackVeilOver(255);
    halfBlack.SingleColour = Rgba{0, 0, 0, 128};
    TestDraw grey = BlackVeilOver(128);
    grey.SingleColour = Rgba{40, 40, 40, 255};
    TestDraw copied = BlackVeilOver(128);
    copied.Blend = BlendMode::Copy;
    TestDraw picture = BlackVeilOver(128);
    // Without a single colour the draw cannot be known to be black throughout. The expected -1
    // lies outside the alpha range, so it cannot be mistaken for a very faint veil.
    picture.SingleColour.reset();
    const Case cases[] = {
        {"black at half intensity", BlackVeilOver(128), 128},
        {"half-transparent black at full intensity", halfBlack, 128},
        {"half-transparent black at half intensity",
         [] {
             TestDraw veil = BlackVeilOver(128);
             veil.SingleColour = Rgba{0, 0, 0, 128};
             return veil;
         }(),
         64},
        {"grey is no black veil", grey, -1},
        {"black copied over is no veil", copied, -1},
        {"a picture of many colours is no veil", picture, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlackVeil(c.Draw), c.Alpha) << c.Name;
}

TEST(OverlayStart, IsTheLastDrawOverTheWholeScreenThatLetsItShowThrough)
{
    const TestDraw board = Solid(Board, 0, 0, TestScreen.Right, TestScreen.Bottom);
    const TestDraw panel = Solid(Spot, 20, 10, 8, 8);
    struct Case {
        const char* Name;
        std::vector<TestDraw> Draws;
        // Index of the draw that opens the overlay. Zero can mean "no overlay" because the first
        // draw never counts as one. With two veils the later one wins, at index 3.
        std::size_t Start;
    };
    const Case cases[] = {
        {"nothing drawn", {}, 0},
        {"the board alone", {board, panel}, 0},
        {"a veil over the board", {board, panel, BlackVeilOver(128)}, 2},
        {"a panel over the veil", {board, BlackVeilOver(128), panel}, 1},
        {"a veil over a veil", {board, BlackVeilOver(128), panel, BlackVeilOver(64), panel}, 3},
        {"a first draw is no overlay", {BlackVeilOver(128), panel}, 0},
        {"an opaque picture over the screen hides the board", {board, panel, board}, 0},
        {"a veil not over all of it",
         {board,
          [] {
              TestDraw veil = BlackVeilOver(128);
              // One uncovered column is enough to stop the veil from counting as an overlay.
              veil.Target.Width -= 1;
              return veil;
          }()},
         0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OverlayStart(c.Draws, TestScreen), c.Start) << c.Name;
}

TEST(IsSplash, OneOpaquePictureWithLittleOverIt)
{
    const TestDraw backdrop = Solid(Board, 0, 0, TestScreen.Right, TestScreen.Bottom);
    // A sixteenth of the 64x48 screen is 192 pixels.
    const TestDraw sixteenth = SeeThrough(Spot, 0, 0, 16, 12);
    struct Case {
        const char* Name;
        std::vector<TestDraw> Draws;
        bool Splash;
    };
    // The extra pixel at 30,30 lies clear of the 16 x 12 box and makes 193 pixels, one over the
    // limit. The 9 x 9 box starts at column 64, just past the right edge, so its 81 pixels add
    // nothing.
    const Case cases[] = {
        {"nothing drawn", {}, false},
        {"the picture alone", {backdrop}, true},
        {"a sixteenth of the screen over it", {backdrop, sixteenth}, true},
        {"a pixel more", {backdrop, sixteenth, SeeThrough(Spot, 30, 30, 1, 1)}, false},
        {"what lies off the screen does not count", {backdrop, sixteenth, SeeThrough(Spot, 64, 0, 9, 9)}, true},
        {"a see-through picture first", {SeeThrough(Board, 0, 0, 64, 48)}, false},
        {"a picture short of the screen", {Solid(Board, 0, 0, 64, 47)}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSplash(c.Draws, TestScreen), c.Splash) << c.Name;
}

} // namespace
} // namespace glimmer::testing
