// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes the language pack: a ZIP archive of language files at its root.

#include <string>
#include <vector>

namespace langpack {

// Packs every file under its base name, sorted by name, with a fixed time and
// fixed permissions, so the same contents always give the same bytes. The
// archive is written beside outPath and renamed into place only when whole.
// Returns false with a message in error when anything fails; outPath is then
// left as it was.
bool WriteLanguagePack(const std::string& outPath, const std::vector<std::string>& files, std::string& error);

} // namespace langpack
