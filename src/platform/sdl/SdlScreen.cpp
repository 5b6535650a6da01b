#include "platform/sdl/SdlScreen.h"

#include <cstring>
#include <ctime>

namespace glimmer {

namespace {

int OpenGlDriver()
{
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::strcmp(info.name, "opengl") == 0)
            return index;
    }
    return -1;
}

int PrimaryDisplay()
{
    const SDL_Point origin{0, 0};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&origin, &bounds))
            return display;
    }
    return 0;
}

std::int64_t MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void SleepUntilNs(std::int64_t wake)
{
    const timespec until{static_cast<time_t>(wake / 1'000'000'000), static_cast<long>(wake % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
        // Interrupted by a signal: sleep on to the same deadline.
    }
}

} // namespace

SdlScreen::~SdlScreen()
{
    Close();
    CloseWindow();
}

std::vector<ScreenSize> SdlScreen::Modes() const
{
    std::vector<ScreenSize> modes;
    const int display = PrimaryDisplay();
    const int count = SDL_GetNumDisplayModes(display);
    for (int index = 0; index < count; ++index) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, index, &mode) == 0)
            modes.push_back(ScreenSize{mode.w, mode.h});
    }
    return modes;
}

ScreenSize SdlScreen::DesktopSize() const
{
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(PrimaryDisplay(), &mode) != 0)
        return {};
    return ScreenSize{mode.w, mode.h};
}

int SdlScreen::MonitorCount() const
{
    const int count = SDL_GetNumVideoDisplays();
    return count > 0 ? count : 0;
}

bool SdlScreen::MakeRenderer(SDL_Window* window)
{
    constexpr Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    ScreenRenderer = SDL_CreateRenderer(window, OpenGlDriver(), flags);
    if (ScreenRenderer == nullptr)
        return false;
    SDL_SetRenderDrawColor(ScreenRenderer, 0, 0, 0, 255);
    SDL_RenderClear(ScreenRenderer);
    return true;
}

bool SdlScreen::OpenFull(int width, int height, const std::string& title)
{
    Close();
    const int display = PrimaryDisplay();
    SDL_DisplayMode wanted{};
    bool found = false;
    // Modes come sorted by size, then by refresh rate, highest first.
    for (int index = 0; index < SDL_GetNumDisplayModes(display) && !found; ++index)
        found = SDL_GetDisplayMode(display, index, &wanted) == 0 && wanted.w == width && wanted.h == height;
    if (!found)
        return false;
    const int position = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    FullWindow = SDL_CreateWindow(title.c_str(), position, position, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (FullWindow == nullptr)
        return false;
    if (SDL_SetWindowDisplayMode(FullWindow, &wanted) != 0 ||
        SDL_SetWindowFullscreen(FullWindow, SDL_WINDOW_FULLSCREEN) != 0 || !MakeRenderer(FullWindow)) {
        Close();
        return false;
    }
    SDL_ShowWindow(FullWindow);
    SDL_RaiseWindow(FullWindow);
    return true;
}

bool SdlScreen::OpenWindow(int width, int height, const std::string& title, WindowStyle style)
{
    Close();
    CloseWindow();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (style == WindowStyle::Borderless)
        flags |= SDL_WINDOW_BORDERLESS;
    const int position = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(PrimaryDisplay()));
    MainWindow = SDL_CreateWindow(title.c_str(), position, position, width, height, flags);
    return MainWindow != nullptr;
}

bool SdlScreen::OpenInWindow()
{
    Close();
    return MainWindow != nullptr && MakeRenderer(MainWindow);
}

void SdlScreen::ShowWindow()
{
    if (MainWindow != nullptr)
        SDL_ShowWindow(MainWindow);
}

void SdlScreen::PresentWindow()
{
    if (MainWindow != nullptr)
        SDL_RaiseWindow(MainWindow);
}

void SdlScreen::MinimizeWindow()
{
    if (MainWindow != nullptr)
        SDL_MinimizeWindow(MainWindow);
}

void SdlScreen::CloseWindow()
{
    if (MainWindow == nullptr)
        return;
    if (FullWindow == nullptr)
        Close(); // the screen lives in this window
    SDL_DestroyWindow(MainWindow);
    MainWindow = nullptr;
}

void SdlScreen::Close()
{
    if (ScreenRenderer != nullptr) {
        SDL_DestroyRenderer(ScreenRenderer);
        ScreenRenderer = nullptr;
    }
    if (FullWindow != nullptr) {
        SDL_DestroyWindow(FullWindow);
        FullWindow = nullptr;
    }
}

void SdlScreen::Present()
{
    if (ScreenRenderer != nullptr)
        SDL_RenderPresent(ScreenRenderer);
}

void SdlScreen::Pace()
{
    // vsync may already have held the present; we sleep only when still ahead.
    const std::int64_t now = MonotonicNs();
    const std::int64_t wake = Pacer.NextWake(now);
    if (wake > now)
        SleepUntilNs(wake);
}

} // namespace glimmer
