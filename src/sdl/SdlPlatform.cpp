// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl/SdlPlatform.h"

#include "sdl/BoxProcess.h"
#include "sdl/DisplayConnection.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace glimmer {

namespace {

// The one platform of the process, for Xlib's handler of a lost connection.
SdlPlatform* Current = nullptr;

// The alias that gives "Arial Black" a free heavy face lies beside the executable.
void LoadFontAlias(PosixSystem& system)
{
    const std::string executable = system.read_link("/proc/self/exe");
    const auto slash = executable.rfind('/');
    if (slash == std::string::npos)
        return;
    const std::string alias = executable.substr(0, slash + 1) + "glimmerdeck-fonts.conf";
    if (system.path_exists(alias))
        SdlText::LoadFontAlias(alias);
}

// Without a display SDL falls back to drivers that draw into memory
// ("offscreen", "dummy"): nobody would see the game, so that is no display.
// A driver the user names in SDL_VIDEODRIVER is taken at their word.
bool DriverShowsOnADisplay()
{
    const char* current = SDL_GetCurrentVideoDriver();
    if (current == nullptr)
        return false;
    const std::string_view driver = current;
    if (driver == "x11" || driver == "wayland")
        return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    std::string_view names = asked != nullptr ? asked : "";
    while (!names.empty()) {
        const std::size_t comma = names.find(',');
        const std::string_view name = names.substr(0, comma);
        // SDL itself compares the names without regard to case.
        if (name.size() == driver.size() && SDL_strncasecmp(name.data(), current, name.size()) == 0)
            return true;
        names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    }
    return false;
}

} // namespace

SdlPlatform::~SdlPlatform()
{
    platform_release();
}

void SdlPlatform::platform_init()
{
    // Termination signals are the system facility's: they end the game as a
    // quit does, in every display kind.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // One heap for every thread: the pictures decoded ahead on a worker are
    // freed on the game's thread, and a heap of the worker's own would keep
    // their smaller blocks for good (4 MiB more at the peak, measured).
    mallopt(M_ARENA_MAX, 1);
    // Screen-sized blocks (8 MiB at 1920x1080: textures, pictures being
    // fitted) come and go; past the first one freed, the allocator would keep
    // such blocks in its heap for good. A fixed threshold under their size
    // hands them back when freed, while the smaller blocks every frame
    // allocates stay in the heap instead of being mapped and faulted in anew.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    System.watch_termination();
    VideoReady = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (VideoReady && !DriverShowsOnADisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        VideoReady = false;
    }
    if (VideoReady && std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        Current = this;
        WatchDisplayConnection(DisplayLost);
    }
    // Game controllers plugged in before this are announced at the first pump.
    ControllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Mix_Init(MIX_INIT_OGG);
    LoadFontAlias(System);
}

void SdlPlatform::decode_ahead(const std::string& packPath, const std::vector<std::string>& names)
{
    StopDecodingAhead();
    Ahead = std::make_unique<DecodeAhead>(packPath, names);
    SetPicturesAhead(Ahead.get());
}

void SdlPlatform::StopDecodingAhead()
{
    if (CurrentPicturesAhead() == Ahead.get())
        SetPicturesAhead(nullptr);
    Ahead.reset();
}

bool SdlPlatform::sprite_init()
{
    return VideoReady;
}

bool SdlPlatform::keyboard_init()
{
    return VideoReady;
}

bool SdlPlatform::mouse_init()
{
    return VideoReady;
}

bool SdlPlatform::sound_init()
{
    return Sound.Open();
}

void SdlPlatform::platform_release()
{
    Text.End();
    Text.FreeFonts();
    // The sounds first: they cut short a song still decoding, which the workers then need not finish.
    Sound.Close();
    StopDecodingAhead();
    Packs.CloseAll();
    Events.Controllers().CloseAll();
    if (std::exchange(ControllersStarted, false)) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    if (DisplayGone)
        return; // what is left lives on the X server, gone with it
    screen_close();
    Sprites.FreeAll();
    window_close();
    Images.FreeAll();
}

void SdlPlatform::end_process(int status)
{
    platform_release();
    if (DisplayGone) {
        // Closing the video subsystem or the GL driver would ask the lost server again.
        std::fflush(nullptr);
        _exit(status);
    }
    Mix_Quit();
    IMG_Quit();
    SDL_Quit();
    // std::exit flushes and closes every open file, the log among them.
    std::exit(status);
}

void SdlPlatform::on_display_lost(std::function<void()> action)
{
    DisplayLostAction = std::move(action);
}

void SdlPlatform::DisplayLost()
{
    Current->DisplayGone = true;
    // Taken out first: should the action meet the loss again, the process just ends.
    if (auto action = std::exchange(Current->DisplayLostAction, nullptr))
        action();
    Current->end_process(0);
}

std::vector<ScreenSize> SdlPlatform::screen_modes()
{
    return VideoReady ? Screen.Modes() : std::vector<ScreenSize>{};
}

ScreenSize SdlPlatform::desktop_size()
{
    return VideoReady ? Screen.DesktopSize() : ScreenSize{};
}

void SdlPlatform::FollowScreen(int width, int height)
{
    Sprites.SetRenderer(Screen.Renderer());
    SDL_Window* window = Screen.ActiveWindow();
    Events.Watch(window != nullptr ? SDL_GetWindowID(window) : 0, Screen.IsFull(), width, height);
    // Full screen hides the system pointer and keeps it inside the window; it
    // is read at its absolute place, so tablets, remote desktops and
    // accessibility tools move the game's pointer as they move the desktop's.
    if (window != nullptr)
        SDL_SetWindowGrab(window, Screen.IsFull() ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(Screen.IsFull() ? SDL_DISABLE : SDL_ENABLE);
}

bool SdlPlatform::screen_open_full(std::int64_t width, std::int64_t height, const std::string& title)
{
    screen_close();
    if (!VideoReady || !Screen.OpenFull(ClampToInt(width), ClampToInt(height), title))
        return false;
    FollowScreen(ClampToInt(width), ClampToInt(height));
    return true;
}

bool SdlPlatform::window_open(std::int64_t width, std::int64_t height, const std::string& title, WindowStyle style)
{
    screen_close();
    if (!VideoReady || !Screen.OpenWindow(ClampToInt(width), ClampToInt(height), title, style))
        return false;
    FollowScreen(ClampToInt(width), ClampToInt(height));
    return true;
}

bool SdlPlatform::screen_open_in_window(std::int64_t width, std::int64_t height)
{
    screen_close();
    if (!VideoReady || !Screen.OpenInWindow())
        return false;
    FollowScreen(ClampToInt(width), ClampToInt(height));
    return true;
}

void SdlPlatform::window_show()
{
    Screen.ShowWindow();
}

void SdlPlatform::window_present()
{
    Screen.PresentWindow();
}

void SdlPlatform::window_minimize()
{
    Screen.MinimizeWindow();
}

void SdlPlatform::window_close()
{
    if (!Screen.IsFull())
        Sprites.SetRenderer(nullptr);
    Screen.CloseWindow();
    if (!Screen.IsFull())
        Events.Watch(0, false, 0, 0);
}

void SdlPlatform::screen_close()
{
    Sprites.SetRenderer(nullptr);
    const bool wasFull = Screen.IsFull();
    Screen.Close();
    if (wasFull) {
        SDL_ShowCursor(SDL_ENABLE);
        Events.Watch(0, false, 0, 0);
    }
}

void SdlPlatform::message_box(const std::string& title, const std::string& text)
{
    // A termination signal ends the wait, and the box with it.
    ShowBoxAndWait(title, text, [this] { return System.termination_requested(); });
}

void SdlPlatform::screen_flip()
{
    Screen.Present();
    Events.Pump();
    Screen.Pace();
}

void SdlPlatform::screen_set_frame_rate(int framesPerSecond)
{
    Screen.SetFrameRate(framesPerSecond);
}

bool SdlPlatform::screen_is_active()
{
    Events.Pump();
    return Screen.Renderer() != nullptr && Events.Active();
}

} // namespace glimmer
