// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game controller that only SDL sees, for the end-to-end tests: there is no
// /dev/uinput to make one the kernel would see. Preloaded into the game
// (LD_PRELOAD), it waits until the game has started SDL's game controller
// subsystem, then takes commands, one a line, from the file named by
// GLIMMER_TEST_PAD (a FIFO the test writes to), on a thread of its own:
//   plug            attaches a virtual controller of SDL's standard layout
//   unplug          detaches it
//   press BUTTON    presses and lets go: a, b, start, up, down, left, right
// The game itself has no hook for this: SDL sees the controller as it sees any.

#include "support/VirtualJoystick.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

namespace {

// Long enough for several passes of the game to see the button down, and then up.
constexpr auto HeldFor = std::chrono::milliseconds(200);
constexpr auto LetGoFor = std::chrono::milliseconds(150);
constexpr auto Poll = std::chrono::milliseconds(10);
constexpr int WaitForTheGame = 6000; // polls: a minute

SDL_Joystick* Pad = nullptr;

void Plug()
{
    if (Pad != nullptr) {
        return;
    }
    Pad = glimmer::testing::AttachVirtualController();
    if (Pad == nullptr) {
        std::fprintf(stderr, "virtual pad: %s\n", SDL_GetError());
    }
}

void Unplug()
{
    glimmer::testing::DetachVirtualController(Pad);
}

void Press(const std::string& name)
{
    static const std::map<std::string, SDL_GameControllerButton> buttons = {
        {"a", SDL_CONTROLLER_BUTTON_A},
        {"b", SDL_CONTROLLER_BUTTON_B},
        {"start", SDL_CONTROLLER_BUTTON_START},
        {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
        {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    };
    const auto found = buttons.find(name);
    if (Pad == nullptr || found == buttons.end()) {
        std::fprintf(stderr, "virtual pad: cannot press '%s'\n", name.c_str());
        return;
    }
    SDL_JoystickSetVirtualButton(Pad, found->second, 1);
    std::this_thread::sleep_for(HeldFor);
    SDL_JoystickSetVirtualButton(Pad, found->second, 0);
    std::this_thread::sleep_for(LetGoFor);
}

void Serve(const std::string& path)
{
    for (int i = 0; i < WaitForTheGame && SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0; ++i) {
        std::this_thread::sleep_for(Poll);
    }
    FILE* commands = std::fopen(path.c_str(), "r");
    if (commands == nullptr) {
        std::perror("virtual pad");
        return;
    }
    char* line = nullptr;
    std::size_t size = 0;
    while (getline(&line, &size, commands) > 0) {
        const std::string command(line, std::string(line).find_last_not_of("\r\n") + 1);
        if (command == "plug") {
            Plug();
        } else if (command == "unplug") {
            Unplug();
        } else if (command.rfind("press ", 0) == 0) {
            Press(command.substr(6));
        } else {
            std::fprintf(stderr, "virtual pad: unknown command '%s'\n", command.c_str());
        }
    }
    std::free(line);
    std::fclose(commands);
}

__attribute__((constructor)) void Start()
{
    const char* path = std::getenv("GLIMMER_TEST_PAD");
    if (path == nullptr) {
        return;
    }
    // Only the game: not whatever it starts.
    unsetenv("LD_PRELOAD");
    std::thread(Serve, std::string(path)).detach();
}

} // namespace
