// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/FramePacer.h"

#include <ctime>

namespace glimmer {

namespace {

constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;

std::int64_t MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * NanosecondsPerSecond + now.tv_nsec;
}

void SleepUntilNs(std::int64_t wake)
{
    const timespec until{static_cast<time_t>(wake / NanosecondsPerSecond),
                         static_cast<long>(wake % NanosecondsPerSecond)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
        // Interrupted by a signal: sleep on to the same deadline.
    }
}

} // namespace

void FramePacer::SetRate(int framesPerSecond)
{
    if (framesPerSecond != Rate)
        Anchored = false;
    Rate = framesPerSecond;
}

std::int64_t FramePacer::NextWake(std::int64_t nowNs)
{
    if (Rate <= 0)
        return nowNs;
    if (!Anchored) {
        Anchored = true;
        AnchorNs = nowNs;
        FramesSinceAnchor = 0;
        return nowNs;
    }
    // Deadlines are counted from the anchor, so 1/60 s never rounds away.
    const std::int64_t next = FramesSinceAnchor + 1;
    const std::int64_t deadline = AnchorNs + next * NanosecondsPerSecond / Rate;
    const std::int64_t period = NanosecondsPerSecond / Rate;
    if (nowNs - deadline > 2 * period) {
        AnchorNs = nowNs;
        FramesSinceAnchor = 0;
        return nowNs;
    }
    FramesSinceAnchor = next;
    return deadline > nowNs ? deadline : nowNs;
}

void FramePacer::Wait()
{
    // vsync may already have held the present; we sleep only when still ahead.
    const std::int64_t now = MonotonicNs();
    const std::int64_t wake = NextWake(now);
    if (wake > now)
        SleepUntilNs(wake);
}

} // namespace glimmer
