// Without an X or Wayland display SDL would pick a driver that draws into
// memory; the platform must call that no display, unless the user named the
// driver. Each case runs in a child process, so SDL starts afresh there.

#include "platform/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace glimmer::test {
namespace {

struct DisplayOutcome {
    bool Sprites = false;
    bool Keyboard = false;
    bool Mouse = false;
    std::int64_t Monitors = -1;
    bool operator==(const DisplayOutcome&) const = default;
};

// What the platform reports in a child whose environment has no display and
// the given SDL_VIDEODRIVER (none when null); nullopt when the child failed.
std::optional<DisplayOutcome> WithoutDisplay(const char* driver)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        if (driver != nullptr)
            ::setenv("SDL_VIDEODRIVER", driver, 1);
        else
            ::unsetenv("SDL_VIDEODRIVER");
        SdlPlatform platform;
        platform.platform_init();
        DisplayOutcome outcome;
        outcome.Sprites = platform.sprite_init();
        outcome.Keyboard = platform.keyboard_init();
        outcome.Mouse = platform.mouse_init();
        outcome.Monitors = platform.machine_facts().Monitors;
        const bool sent = ::write(pipeEnds[1], &outcome, sizeof outcome) == sizeof outcome;
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    DisplayOutcome outcome;
    const bool got = child > 0 && ::read(pipeEnds[0], &outcome, sizeof outcome) == sizeof outcome;
    ::close(pipeEnds[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return outcome;
}

TEST(NoDisplay, AFallbackDriverIsNoDisplay)
{
    const auto outcome = WithoutDisplay(nullptr);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, (DisplayOutcome{false, false, false, 0}));
}

TEST(NoDisplay, ADriverTheUserNamesCounts)
{
    // The name as the user may write it: SDL takes lists and any case.
    for (const char* driver : {"offscreen", "x11,OFFSCREEN"}) {
        const auto outcome = WithoutDisplay(driver);
        ASSERT_TRUE(outcome.has_value()) << driver;
        EXPECT_TRUE(outcome->Sprites && outcome->Keyboard && outcome->Mouse) << driver;
        EXPECT_GE(outcome->Monitors, 1) << driver;
    }
}

} // namespace
} // namespace glimmer::test
