// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl/DisplayConnection.h"

#include <X11/Xlib.h>
#include <unistd.h>

namespace glimmer {

namespace {

void (*Lost)() = nullptr;

int ConnectionBroke(Display*)
{
    if (Lost != nullptr)
        Lost();
    // Xlib would exit with status 1 on return; every way out ends with 0.
    _exit(0);
}

} // namespace

void WatchDisplayConnection(void (*lost)())
{
    Lost = lost;
    XSetIOErrorHandler(ConnectionBroke);
}

} // namespace glimmer
