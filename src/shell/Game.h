// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The whole program: start-up, the main loop and the orderly end.

namespace glimmer {

class Platform;

// Runs the game on the platform; ends the process through it.
int RunGame(Platform& platform, int argc, char** argv);

} // namespace glimmer
