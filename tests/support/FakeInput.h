// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keys, the mouse and the window's events, as a test scripts them.

#include "platform/Input.h"

#include <deque>
#include <set>
#include <string>

namespace glimmer::testing {

class FakeInput final : public InputFacility {
public:
    std::deque<int> Events;
    std::int64_t WindowMouseX = -1;
    std::int64_t WindowMouseY = -1;
    // What the next EventDropped brings.
    std::string DroppedPath;
    std::int64_t MouseX = 0;
    std::int64_t MouseY = 0;
    bool LeftHeld = false;
    bool RightHeld = false;
    // Presses that began and may have ended since the last mouse_examine; a
    // button found held that was up at the last look is a press as well.
    int LeftPresses = 0;
    int RightPresses = 0;
    // Keys released, one set for each keyboard_examine; empty when the queue is out.
    std::deque<std::set<int>> KeyPasses;
    void ReleaseKey(int key) { KeyPasses.push_back({key}); }

    void keyboard_examine() override;
    bool key_released(int key) override { return keysThisPass_.count(key) != 0; }
    void mouse_examine() override;
    std::int64_t mouse_x() override { return MouseX; }
    std::int64_t mouse_y() override { return MouseY; }
    bool mouse_button(int button) override;
    bool mouse_pressed(int button) override;
    int window_next_event() override;
    std::int64_t window_mouse_x() override { return WindowMouseX; }
    std::int64_t window_mouse_y() override { return WindowMouseY; }
    std::string window_dropped_path() override { return DroppedPath; }

private:
    std::set<int> keysThisPass_;
    bool leftWasHeld_ = false, rightWasHeld_ = false;
    bool leftPressed_ = false, rightPressed_ = false;
};

} // namespace glimmer::testing
