// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two kinds of pack the game reads, written from name -> bytes entries.

#include <string>
#include <utility>
#include <vector>

namespace glimmer::testing {

using PackEntries = std::vector<std::pair<std::string, std::string>>;

// A ZIP archive (a folder where the name ends in "/"); true when written whole.
bool WriteZip(const std::string& path, const PackEntries& entries);
// A version 2 block pack of stored entries; true when written whole.
bool WriteStoredPack(const std::string& path, const PackEntries& entries);

} // namespace glimmer::testing
