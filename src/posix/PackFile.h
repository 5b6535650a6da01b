// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A block pack in a regular file, read in place as its entries are needed.

#include "packs/BlockPack.h"

#include <optional>
#include <string>

namespace glimmer {

// Nullopt when the file cannot be opened, is not a regular file, or is no block pack.
std::optional<BlockPack> OpenPackFile(const std::string& path);

} // namespace glimmer
