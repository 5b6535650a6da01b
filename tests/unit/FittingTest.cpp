// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fitting a full-screen picture to the screen: scaled when the integer aspect
// quotients agree, otherwise scaled to cover and cropped in the middle.

#include "presentation/Fitting.h"

#include <gtest/gtest.h>

namespace glimmer::testing {
namespace {

struct FitCase {
    std::int64_t IW, IH, SW, SH;
    FitPlan Plan;
};

std::ostream& operator<<(std::ostream& out, const FitCase& c)
{
    return out << c.IW << "x" << c.IH << " onto " << c.SW << "x" << c.SH;
}

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, GivesTheSizeAndOffsetOfTheArithmetic)
{
    const FitCase c = GetParam();
    const auto plan = PlanFit(c.IW, c.IH, c.SW, c.SH);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(*plan, c.Plan);
    // The rectangle to copy always lies inside the resized picture.
    EXPECT_LE(plan->CropX + c.SW, plan->ResizeWidth);
    EXPECT_LE(plan->CropY + c.SH, plan->ResizeHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, FitTest,
                         ::testing::Values(
                             // Same size: copied as it is.
                             FitCase{1920, 1080, 1920, 1080, {true, 1920, 1080, 0, 0}},
                             // Quotients 1 and 1: simply scaled, also onto 5:4.
                             FitCase{1920, 1080, 1280, 720, {false, 1280, 720, 0, 0}},
                             FitCase{1920, 1080, 1280, 1024, {false, 1280, 1024, 0, 0}},
                             // Quotients 1 and 2: FH = 10 x (2560 / 19) = 1340, rows 130 on.
                             FitCase{1920, 1080, 2560, 1080, {false, 2560, 1340, 0, 130}},
                             // Portrait: FH = 560 < 1920, so 19 x 192 = 3648 wide, the middle 1080 columns.
                             FitCase{1920, 1080, 1080, 1920, {false, 3648, 1920, 1284, 0}},
                             // Truncation would leave the picture short of the screen: never narrower than it.
                             // 21 x (471 / 10) = 987 is short of 1000.
                             FitCase{2197, 1099, 1000, 471, {false, 1000, 471, 0, 0}}));

TEST(FitTest, PicturesTooSmallForTheArithmeticAreRefused)
{
    EXPECT_FALSE(PlanFit(99, 1080, 1280, 720).has_value());
    EXPECT_FALSE(PlanFit(1920, 99, 1280, 720).has_value());
    EXPECT_FALSE(PlanFit(0, 0, 1280, 720).has_value());
    EXPECT_FALSE(PlanFit(1920, 1080, 0, 0).has_value());
}

} // namespace
} // namespace glimmer::testing
