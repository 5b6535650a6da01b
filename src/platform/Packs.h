// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The data pack and the language pack, read entry by entry.

#include <cstdint>
#include <string>
#include <vector>

namespace glimmer {

enum class PackKind { BlockPack, Zip };

struct PackEntry {
    std::string Name;
    bool IsDirectory = false;
};

class PackFacility {
public:
    virtual ~PackFacility() = default;

    // Handle, or 0 when the file is missing or not of that kind.
    virtual std::int64_t pack_open(const std::string& path, PackKind kind) = 0;
    // Unpacked size; -1 when the entry is missing, larger than capacity, or damaged.
    virtual std::int64_t pack_unpack_to_memory(std::int64_t pack, std::uint8_t* buffer, std::int64_t capacity,
                                               const std::string& name) = 0;
    // Bytes written; -1 on failure, the file then removed.
    virtual std::int64_t pack_unpack_to_file(std::int64_t pack, const std::string& path, const std::string& name) = 0;
    virtual std::vector<PackEntry> pack_entries(std::int64_t pack) = 0;
    virtual void pack_close(std::int64_t pack) = 0;
};

} // namespace glimmer
