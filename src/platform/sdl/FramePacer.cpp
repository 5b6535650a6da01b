#include "platform/sdl/FramePacer.h"

namespace glimmer {

namespace {
constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
}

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

} // namespace glimmer
