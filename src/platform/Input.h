// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keyboard and the mouse, read once a pass, and the window's events.

#include <cstdint>
#include <string>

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

// Event codes of window_next_event.
enum WindowEvent : int {
    EventNone = 0,
    EventClose = 2,
    EventRepaint = 4,
    EventMoved = 5,
    EventResized = 6,
    EventActivated = 7,
    EventDeactivated = 8,
    EventMinimized = 12,
    EventMaximized = 13,
    EventRestored = 14,
    EventRightClick = 16,
    EventLeftClick = 17,
    EventLeftDoubleClick = 18,
    // A file or folder dropped onto the window: window_dropped_path names it.
    EventDropped = 20,
};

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

    // The window's events, in the order they came: the next code, 0 when none is left.
    virtual int window_next_event() = 0;
    // Pointer position in the window's content area at the event taken; -1 outside.
    virtual std::int64_t window_mouse_x() = 0;
    virtual std::int64_t window_mouse_y() = 0;
    // The path dropped at the event taken, when it was EventDropped.
    virtual std::string window_dropped_path() = 0;
};

} // namespace glimmer
