// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The connection to the X server, watched for its loss.

namespace glimmer {

// From now on Xlib calls `lost` when the connection to the X server breaks
// (a logout, a server that crashed or restarted), instead of printing its
// fatal IO error and exiting with status 1. `lost` must end the process
// without another request to that server.
void WatchDisplayConnection(void (*lost)());

} // namespace glimmer
