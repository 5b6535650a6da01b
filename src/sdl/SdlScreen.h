// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The screen facility: video modes, the main window, the full screen, the
// renderer (OpenGL, vsync), the frame composed on it and the paced flip.

#include "platform/Platform.h"
#include "posix/FramePacer.h"
#include "sdl/FrameComposer.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace glimmer {

class SdlScreen {
public:
    SdlScreen() = default;
    SdlScreen(const SdlScreen&) = delete;
    SdlScreen& operator=(const SdlScreen&) = delete;
    ~SdlScreen();

    std::vector<ScreenSize> Modes() const;
    ScreenSize DesktopSize() const;
    int MonitorCount() const;
    // Switches the display to the mode of exactly this size; false when there is none.
    bool OpenFull(int width, int height, const std::string& title);
    bool OpenWindow(int width, int height, const std::string& title, WindowStyle style);
    bool OpenInWindow();
    void ShowWindow();
    void PresentWindow();
    void MinimizeWindow();
    void CloseWindow();
    // Destroys the renderer and the full-screen window, which restores the video mode.
    void Close();
    // Shows this frame's draws: composed onto the back buffer, then presented.
    void Present();
    // Sleeps until the paced deadline of the frame just presented.
    void Pace();
    void SetFrameRate(int framesPerSecond) { Pacer.SetRate(framesPerSecond); }
    SDL_Renderer* Renderer() const { return ScreenRenderer; }
    // The window whose events count: the full screen's, else the main window's.
    SDL_Window* ActiveWindow() const { return FullWindow != nullptr ? FullWindow : MainWindow; }
    bool IsFull() const { return FullWindow != nullptr; }
    // Where the sprites record their draws; a new renderer or a close empties it.
    FrameComposer& Composer() { return Frame; }

private:
    bool MakeRenderer(SDL_Window* window);

    SDL_Window* MainWindow = nullptr;
    SDL_Window* FullWindow = nullptr;
    SDL_Renderer* ScreenRenderer = nullptr;
    FrameComposer Frame;
    FramePacer Pacer;
};

} // namespace glimmer
