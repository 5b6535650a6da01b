// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes block packs: each entry compressed in BriefLZ blocks, or stored as is
// when compressing does not make it smaller. Same inputs, same bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace glimmer {

// Unpacked bytes per BriefLZ block.
constexpr std::int64_t PackBlockSize = 1 << 20;

struct PackInput {
    std::string Name;
    std::vector<std::uint8_t> Data;
};

// The entry data as the pack holds it: the "1zlb" stream of blocks, or the
// data itself when that is not smaller.
std::vector<std::uint8_t> PackEntryData(const std::vector<std::uint8_t>& data);

// The whole pack, version 1 or 2, entries in the given order. Returns false
// with a message when an entry cannot be written (name too long, or a block
// that does not decode back to its data).
bool BuildPack(const std::vector<PackInput>& entries, int version, std::vector<std::uint8_t>& pack, std::string& error);

} // namespace glimmer
