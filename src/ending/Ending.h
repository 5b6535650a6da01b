// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ways the program ends below the shell: the fatal errors and the one end
// path that the orderly quit takes as well.

#include <string>

namespace glimmer {

struct GameState;

// Shows the error box with the common title, then ends the program.
[[noreturn]] void FatalError(GameState& g, const std::string& text);
// An asset that cannot be loaded; the empty name when the pack will not open.
[[noreturn]] void AssetFailure(GameState& g, const std::string& name);
// Releases every facility and ends the process with status 0.
[[noreturn]] void EndProgram(GameState& g);

} // namespace glimmer
