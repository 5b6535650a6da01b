// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fatal error box in a process of its own, started from this same program.
// SDL shows an X11 box from a forked child that would outlive the game if the
// game were killed, and it waits for that child with signals ignored. Ours is
// a process group of its own that the game can end at once, and that ends
// itself when the game goes.

#include <functional>
#include <string>

namespace glimmer {

// True in the process started to show a box.
bool IsBoxProcess();
// The whole life of that process: shows the box, returns its exit status.
int RunBoxProcess(int argc, char** argv);
// Shows the box and waits until the player closes it or `cancel` says true
// (asked a few times a second), when the box goes at once.
void ShowBoxAndWait(const std::string& title, const std::string& text, const std::function<bool()>& cancel);

} // namespace glimmer
