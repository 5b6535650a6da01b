// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The open packs of the archive facility, by handle: block packs read with our
// own reader, ZIP archives read with libarchive. The SDL platform and the test
// fake both hand their pack operations to this table.

#include "packs/BlockPack.h"
#include "platform/Packs.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glimmer {

class PackTable {
public:
    // Handle above 0, or 0 when the file is missing or not a pack of that kind.
    std::int64_t Open(const std::string& path, PackKind kind);
    // Unpacked size; -1 when the entry is missing, larger than capacity, or damaged.
    std::int64_t UnpackToMemory(std::int64_t handle, std::uint8_t* buffer, std::int64_t capacity,
                                const std::string& name);
    // Bytes written to a file created for this alone (never an existing file
    // or link); -1 on failure, any file made then removed.
    std::int64_t UnpackToFile(std::int64_t handle, const std::string& path, const std::string& name);
    // Each entry's name and whether it is a directory, in stored order.
    std::vector<PackEntry> Entries(std::int64_t handle);
    void Close(std::int64_t handle);
    void CloseAll();

private:
    struct OpenPack {
        // Set for a block pack; a ZIP archive is opened afresh from its path
        // for every walk, since libarchive reads entries only in order.
        std::optional<BlockPack> Block;
        std::string ZipPath;
    };

    OpenPack* Find(std::int64_t handle);

    std::map<std::int64_t, OpenPack> Packs;
    std::int64_t NextHandle = 1;
};

} // namespace glimmer
