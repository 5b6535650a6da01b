// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/FramePacer.h"

#include <gtest/gtest.h>

namespace glimmer::testing {
namespace {

constexpr std::int64_t Ms = 1'000'000;
constexpr std::int64_t Second = 1000 * Ms;

TEST(FramePacer, DeadlinesFollowTheRateWithoutDrift)
{
    FramePacer pacer;
    pacer.SetRate(60);
    const std::int64_t start = 5 * Second;
    EXPECT_EQ(pacer.NextWake(start), start) << "the first flip only sets the anchor";
    std::int64_t wake = start;
    for (int frame = 1; frame <= 600; ++frame) {
        // Each frame's work takes 3 ms; the pacer sleeps the rest.
        wake = pacer.NextWake(wake + 3 * Ms);
        ASSERT_EQ(wake, start + frame * Second / 60) << "frame " << frame;
    }
    EXPECT_EQ(wake, start + 10 * Second) << "600 frames at 60 per second take exactly 10 s";
}

TEST(FramePacer, SlightlyLateFramesCatchUpAndAStallStartsAfresh)
{
    FramePacer pacer;
    pacer.SetRate(60);
    const std::int64_t period = Second / 60;
    pacer.NextWake(0);
    // A frame 5 ms late returns at once; the next deadline is still on the grid.
    EXPECT_EQ(pacer.NextWake(period + 5 * Ms), period + 5 * Ms);
    EXPECT_EQ(pacer.NextWake(period + 6 * Ms), 2 * Second / 60);
    // Half a second lost: no burst of frames, new deadlines from now.
    const std::int64_t late = 2 * period + 500 * Ms;
    EXPECT_EQ(pacer.NextWake(late), late);
    EXPECT_EQ(pacer.NextWake(late + Ms), late + period);
}

TEST(FramePacer, VsyncThatAlreadyWaitedAddsNoSleep)
{
    // Presents held by a 59.94 Hz display come slightly after each deadline.
    FramePacer pacer;
    pacer.SetRate(60);
    pacer.NextWake(0);
    const std::int64_t vsyncPeriod = Second * 1001 / 60000;
    for (int frame = 1; frame < 100; ++frame) {
        const std::int64_t now = frame * vsyncPeriod;
        EXPECT_EQ(pacer.NextWake(now), now) << "frame " << frame;
    }
}

TEST(FramePacer, NoRateMeansNoWaitAndARateChangeReanchors)
{
    FramePacer pacer;
    EXPECT_EQ(pacer.NextWake(123), 123);
    pacer.SetRate(60);
    pacer.NextWake(0);
    pacer.SetRate(30);
    EXPECT_EQ(pacer.NextWake(7 * Ms), 7 * Ms);
    EXPECT_EQ(pacer.NextWake(8 * Ms), 7 * Ms + Second / 30);
    pacer.SetRate(0);
    EXPECT_EQ(pacer.NextWake(9 * Ms), 9 * Ms);
}

} // namespace
} // namespace glimmer::testing
