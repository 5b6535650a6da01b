// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keyboard, the mouse and the game controllers, read once a pass.

#include <cstdint>

namespace glimmer {

// Key codes of key_released: printable characters as lower-case ASCII.
constexpr int KeyEscape = 27;
constexpr int KeySpace = ' ';
constexpr int KeyReturn = '\r';
// Keys without a character have codes above the ASCII range.
constexpr int KeyKeypadEnter = 0x100;
constexpr int KeyLeft = 0x101;
constexpr int KeyRight = 0x102;
constexpr int KeyUp = 0x103;
constexpr int KeyDown = 0x104;
constexpr int KeyHome = 0x105;
constexpr int KeyEnd = 0x106;

// Mouse buttons of mouse_button.
constexpr int MouseLeft = 1;
constexpr int MouseRight = 2;

// Game controller buttons of controller_pressed and controller_held, in SDL's
// standard layout: A is the bottom face button, B the right one.
constexpr int ControllerA = 1;
constexpr int ControllerB = 2;
constexpr int ControllerStart = 3;
constexpr int ControllerUp = 4;
constexpr int ControllerDown = 5;
constexpr int ControllerLeft = 6;
constexpr int ControllerRight = 7;

class InputFacility {
public:
    virtual ~InputFacility() = default;

    virtual void keyboard_examine() = 0;
    virtual bool key_released(int key) = 0;
    virtual void mouse_examine() = 0;
    virtual std::int64_t mouse_x() = 0;
    virtual std::int64_t mouse_y() = 0;
    virtual bool mouse_button(int button) = 0;
    // The button went down since the previous mouse_examine: one press, however
    // long it is held and however short it was.
    virtual bool mouse_pressed(int button) = 0;

    // Takes what the game controllers did since the previous call. Any number
    // of them may be connected, and each may come and go at any time.
    virtual void controller_examine() = 0;
    // The button went down on some controller since the previous examine: one
    // press, however long it is held and however short it was.
    virtual bool controller_pressed(int button) = 0;
    // The button was down on some controller at the examine.
    virtual bool controller_held(int button) = 0;
    // The left stick of the controller whose stick is pushed furthest, at the
    // examine: -32768 to 32767 on each axis, right and down positive; 0 when
    // no stick is pushed or no controller is connected.
    virtual std::int64_t controller_stick_x() = 0;
    virtual std::int64_t controller_stick_y() = 0;
    // Every connected controller that can rumble does so for the time given,
    // at a strength in percent of its strongest.
    virtual void controller_rumble(int percent, int milliseconds) = 0;
};

} // namespace glimmer
