// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Game controllers in SDL's standard layout, read as one. Each is opened when
// SDL announces it (those connected at the start are announced the same way)
// and closed when it goes; a button is down when it is down on any of them.

#include <SDL.h>

#include <cstdint>
#include <map>

namespace glimmer {

class SdlControllers {
public:
    SdlControllers() = default;
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;
    ~SdlControllers() { CloseAll(); }

    // Controllers added and removed, buttons going down.
    void Sort(const SDL_Event& event);
    // Takes the presses since the previous call, the buttons held and the sticks.
    void Examine();
    bool Pressed(int button) const;
    bool Held(int button) const;
    std::int64_t StickX() const { return StickAtX; }
    std::int64_t StickY() const { return StickAtY; }
    void Rumble(int percent, int milliseconds);
    void CloseAll();

private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);

    std::map<SDL_JoystickID, SDL_GameController*> Connected;
    // One bit for each of the game's controller buttons.
    Uint32 PressedSinceExamine = 0;
    Uint32 PressedAtExamine = 0;
    Uint32 HeldAtExamine = 0;
    std::int64_t StickAtX = 0;
    std::int64_t StickAtY = 0;
};

} // namespace glimmer
