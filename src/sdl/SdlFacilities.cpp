// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl/SdlFacilities.h"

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

// The owner of the process's facilities, for Xlib's handler of a lost
// connection, which is called with nothing of ours.
SdlFacilities* Current = nullptr;

// The alias that gives "Arial Black" a free heavy face lies beside the executable.
void LoadFontAlias(PosixFiles& files)
{
    const std::string executable = files.read_link("/proc/self/exe");
    const auto slash = executable.rfind('/');
    if (slash == std::string::npos)
        return;
    const std::string alias = executable.substr(0, slash + 1) + "glimmerdeck-fonts.conf";
    if (files.path_exists(alias))
        SdlText::LoadFontAlias(alias);
}

} // namespace

SdlFacilities::SdlFacilities() : System([this] { return Screen.MonitorCount(); })
{
    Images.WatchedBy(&Text);
}

SdlFacilities::~SdlFacilities()
{
    platform_release();
}

Facilities SdlFacilities::Hand()
{
    return Facilities{*this,  Screen, Screen, Sprites, Sprites, Events, Events.Controllers(),
                      Images, Text,   Packs,  Sound,   Files,   System, Photos};
}

void SdlFacilities::platform_init()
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
    if (Screen.StartVideo() && std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        Current = this;
        WatchDisplayConnection(DisplayLost);
    }
    // Game controllers plugged in before this are announced at the first pump.
    ControllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Mix_Init(MIX_INIT_OGG);
    LoadFontAlias(Files);
}

// Sprites and images take their pictures, and the sound its song, from the
// workers: each asks for exactly the bytes the game hands it, so what it gets
// is what it would have decoded itself.
void SdlFacilities::decode_ahead(const std::string& packPath, const std::vector<std::string>& names)
{
    StopDecodingAhead();
    Ahead = std::make_unique<DecodeAhead>(packPath, names);
    Images.TakePicturesFrom(Ahead.get());
    Sprites.TakePicturesFrom(Ahead.get());
    Sound.TakeSongsFrom(Ahead.get());
}

void SdlFacilities::StopDecodingAhead()
{
    Images.TakePicturesFrom(nullptr);
    Sprites.TakePicturesFrom(nullptr);
    Sound.TakeSongsFrom(nullptr);
    Ahead.reset();
}

bool SdlFacilities::sprite_init()
{
    return Screen.VideoReady();
}

bool SdlFacilities::keyboard_init()
{
    return Screen.VideoReady();
}

bool SdlFacilities::mouse_init()
{
    return Screen.VideoReady();
}

bool SdlFacilities::sound_init()
{
    return Sound.Open();
}

void SdlFacilities::platform_release()
{
    Text.text_end();
    Text.FreeFonts();
    // The sounds first: they cut short a song still decoding, which the workers then need not finish.
    Sound.Close();
    StopDecodingAhead();
    Photos.StopWorkers();
    Packs.CloseAll();
    Events.Controllers().CloseAll();
    if (std::exchange(ControllersStarted, false)) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    if (DisplayGone)
        return; // what is left lives on the X server, gone with it
    Screen.screen_close();
    Sprites.FreeAll();
    Screen.window_close();
    Images.FreeAll();
}

void SdlFacilities::end_process(int status)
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

void SdlFacilities::on_display_lost(std::function<void()> action)
{
    DisplayLostAction = std::move(action);
}

void SdlFacilities::DisplayLost()
{
    Current->DisplayGone = true;
    // Taken out first: should the action meet the loss again, the process just ends.
    if (auto action = std::exchange(Current->DisplayLostAction, nullptr))
        action();
    Current->end_process(0);
}

void SdlFacilities::message_box(const std::string& title, const std::string& text)
{
    // A termination signal ends the wait, and the box with it.
    ShowBoxAndWait(title, text, [this] { return System.termination_requested(); });
}

} // namespace glimmer
