// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Input and window events. One pump drains SDL's queue and sorts what it
// finds: window events and clicks into a queue for window_next_event, key
// releases for key_released, pointer motion for both pointer readings, focus
// for screen_is_active, and the game controllers' comings, goings and presses
// for the controllers. Every reader pumps first, so no event is lost whichever
// of them runs.

#include "platform/Input.h"
#include "sdl/input/SdlControllers.h"

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <set>
#include <string>

namespace glimmer {

class SdlEvents final : public InputFacility {
public:
    SdlEvents() = default;
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;

    // Starts listening to a window (0 for none). With capture, the pointer is
    // the system's own, confined to the window: it starts where that one is
    // and moves as it moves, kept inside width x height.
    // Key releases not yet examined are kept: they happened since the last look.
    void Watch(Uint32 windowId, bool capture, int width, int height);
    void Pump();
    // Next window event code, 0 when none is left.
    int window_next_event() override;
    // Pointer position inside the window at the last event taken; -1 outside.
    std::int64_t window_mouse_x() override { return ReportedX; }
    std::int64_t window_mouse_y() override { return ReportedY; }
    std::string window_dropped_path() override { return ReportedPath; }
    // False while the window is without input focus or minimised.
    bool Active() const { return WindowId != 0 && Focused && !Minimized; }
    // Takes the keys released since the previous call.
    void keyboard_examine() override;
    // True once for each key taken by keyboard_examine.
    bool key_released(int key) override;
    // Moves the captured pointer by the pointer's change of place since the previous call.
    void mouse_examine() override;
    std::int64_t mouse_x() override { return CapturedX; }
    std::int64_t mouse_y() override { return CapturedY; }
    bool mouse_button(int button) override;
    // The button went down since the previous mouse_examine.
    bool mouse_pressed(int button) override;
    // The game controllers, whose events this pump sorts out.
    SdlControllers& Controllers() { return Gamepads; }

private:
    struct Queued {
        int Code = 0;
        int X = -1;
        int Y = -1;
        std::string Path;
    };
    void Sort(const SDL_Event& event);
    void SortWindowEvent(const SDL_WindowEvent& event);
    void SortButton(const SDL_MouseButtonEvent& event);
    void Enqueue(int code, std::string path = {});

    Uint32 WindowId = 0;
    bool Capture = false;
    bool Focused = false;
    bool Minimized = false;
    std::deque<Queued> Queue;
    int PointerX = -1, PointerY = -1;
    int ReportedX = -1, ReportedY = -1;
    std::string ReportedPath;
    std::set<int> PendingReleases, Releases;
    int Width = 0, Height = 0;
    // Where the system pointer is in the window, outside it as well.
    int AbsoluteX = 0, AbsoluteY = 0;
    int WindowX = 0, WindowY = 0;
    std::int64_t CapturedX = 0, CapturedY = 0;
    Uint32 Buttons = 0;
    Uint32 PressedSinceExamine = 0;
    Uint32 Pressed = 0;
    SdlControllers Gamepads{*this};
};

} // namespace glimmer
