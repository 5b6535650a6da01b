// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// SDL's own virtual game controller, for the tests: there is no /dev/uinput to
// make one the kernel would see. Shared by the platform tests and the module
// the end-to-end tests preload into the game; header only, as the module
// links nothing of the tests.

#include <SDL.h>

namespace glimmer::testing {

// A controller of the standard layout, every button and axis; desc may carry
// userdata and a Rumble callback. Our own joystick handle on it (null when SDL
// refused), which sets its buttons and axes: the game opens the same device.
inline SDL_Joystick* AttachVirtualController(SDL_VirtualJoystickDesc desc = {})
{
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Glimmerdeck test controller";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    return index < 0 ? nullptr : SDL_JoystickOpen(index);
}

// Closes our handle and unplugs the device; nothing when joystick is null.
inline void DetachVirtualController(SDL_Joystick*& joystick)
{
    if (joystick == nullptr) {
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
            return;
        }
    }
}

} // namespace glimmer::testing
