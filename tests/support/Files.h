// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whole files, read or written at once.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glimmer::testing {

// Every byte of the file; empty when it cannot be read.
std::string ReadFile(const std::string& path);
std::vector<std::uint8_t> ReadBytes(const std::string& path);

// Replaces the file with the bytes; true when all of them were written.
bool WriteFile(const std::string& path, std::string_view bytes);
bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace glimmer::testing
