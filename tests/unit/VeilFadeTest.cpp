// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A veil fades when it changes in two frames in a row; a veil that comes once
// and stands, or a frame without one, is no fade.

#include "redraw/VeilFade.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace glimmer::testing {
namespace {

constexpr int NoOverlay = INT_MIN;
constexpr int NotBlack = -1;

TEST(VeilFade, FadesFromTheSecondFrameInARowThatChangesTheVeil)
{
    struct Case {
        const char* Name;
        std::vector<int> Veils; // each frame's veil alpha
        std::vector<bool> Fades;
    };
    const Case cases[] = {
        {"comes and stands", {128, 128, 128}, {false, false, false}},
        {"fades in", {8, 16, 24, 32}, {false, true, true, true}},
        {"settles", {8, 16, 16, 16}, {false, true, false, false}},
        {"changes once after standing", {128, 128, 200, 200}, {false, false, false, false}},
        {"a frame without an overlay starts over", {8, 16, NoOverlay, 24, 32}, {false, true, false, false, true}},
        {"an overlay that is not black is no fade, but changes the veil",
         {NotBlack, 8, NotBlack, 16},
         {false, false, false, true}},
    };
    for (const Case& c : cases) {
        VeilFade fade;
        std::vector<bool> fades;
        for (const int veil : c.Veils) {
            if (veil == NoOverlay) {
                fade.Clear();
                fades.push_back(false);
            } else {
                fades.push_back(fade.Fades(veil));
            }
        }
        EXPECT_EQ(fades, c.Fades) << c.Name;
    }
}

} // namespace
} // namespace glimmer::testing
