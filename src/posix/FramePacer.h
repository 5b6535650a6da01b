// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Frame pacing by deadlines: each frame is due one period after the previous
// frame's deadline, so rounding never accumulates and a vsync'd present that
// already waited is not made to wait again. The deadlines are pure arithmetic
// on nanosecond times, so they are tested without a clock.

#include <cstdint>

namespace glimmer {

class FramePacer {
public:
    // Frames per second; 0 or less switches pacing off.
    void SetRate(int framesPerSecond);
    // Given the time right after a present, returns the time to sleep until
    // (never earlier than now). A frame more than two periods late starts a
    // new series of deadlines from now instead of hurrying to catch up.
    std::int64_t NextWake(std::int64_t nowNs);
    // Sleeps on the monotonic clock until the deadline of the frame just
    // presented; never busy-waits.
    void Wait();

private:
    int Rate = 0;
    bool Anchored = false;
    std::int64_t AnchorNs = 0;
    std::int64_t FramesSinceAnchor = 0;
};

} // namespace glimmer
