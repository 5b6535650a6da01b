// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's Pictures folder, as the desktop's user folders name it.

#include <string>

namespace glimmer {

struct GameState;

// The path without the slashes at its end; "/" stays.
std::string WithoutTrailingSlashes(std::string path);
// XDG_PICTURES_DIR of a user-dirs.dirs file's text, "$HOME" standing for
// home; empty when the text names none, or names home itself (no folder of its own).
std::string PicturesFolderIn(const std::string& userDirs, const std::string& home);
// From XDG_CONFIG_HOME's user-dirs.dirs (else ~/.config's), else ~/Pictures; without a slash at the end.
std::string PicturesFolder(GameState& g);

} // namespace glimmer
