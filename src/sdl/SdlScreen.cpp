// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl/SdlScreen.h"

#include "sdl/OpenGlDriver.h"
#include "sdl/TitleLocale.h"

namespace glimmer {

namespace {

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
    ScreenRenderer = SDL_CreateRenderer(window, OpenGlDriverIndex(), flags);
    if (ScreenRenderer == nullptr)
        return false;
    SDL_SetRenderDrawColor(ScreenRenderer, 0, 0, 0, 255);
    SDL_RenderClear(ScreenRenderer);
    Frame.SetRenderer(ScreenRenderer);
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
    const TitleLocale readableTitle(title);
    FullWindow =
        SDL_CreateWindow(title.c_str(), position, position, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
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
    const TitleLocale readableTitle(title);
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
    // The frame holds textures of the renderer: they go before it does.
    Frame.SetRenderer(nullptr);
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
    Frame.Show();
    if (ScreenRenderer != nullptr)
        SDL_RenderPresent(ScreenRenderer);
}

void SdlScreen::Pace()
{
    Pacer.Wait();
}

} // namespace glimmer
