// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reader of the block pack, the format of the data pack: a magic, then entries
// back to back, each stored as is or as BriefLZ blocks. Reads through a
// callback, so the same code serves files, tests and fuzzers; it never
// opens a file itself.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace glimmer {

struct BlockPackEntry {
    std::string Name;
    std::uint64_t UnpackedSize = 0;
    std::uint64_t StoredSize = 0;
    // Where the entry's data starts in the pack.
    std::uint64_t DataOffset = 0;
};

class BlockPack {
public:
    // Reads up to size bytes at offset into buffer; returns the bytes read.
    using ReadAt = std::function<std::size_t(std::uint64_t offset, std::uint8_t* buffer, std::size_t size)>;
    // Receives the unpacked data piece by piece, in order; false stops the unpacking.
    using Sink = std::function<bool(const std::uint8_t* bytes, std::size_t size)>;

    // A pack of packSize bytes read through readAt; nullopt when its magic is
    // not that of a block pack.
    static std::optional<BlockPack> Open(ReadAt readAt, std::uint64_t packSize);

    // 1 or 2, from the magic.
    int Version() const { return FormatVersion; }
    // Every entry in stored order; the list is walked once, at the first call.
    const std::vector<BlockPackEntry>& Entries();
    // The first entry of exactly that name (case-sensitive); nullptr when none.
    const BlockPackEntry* Find(const std::string& name);

    // Unpacked size, or -1 when the entry is missing, larger than capacity, or damaged.
    std::int64_t UnpackToMemory(std::uint8_t* buffer, std::int64_t capacity, const std::string& name);
    // Unpacks the entry into sink; false when it is damaged or sink refused.
    bool UnpackTo(const BlockPackEntry& entry, const Sink& sink);

private:
    BlockPack(ReadAt readAt, std::uint64_t packSize, int version);

    // Where each piece of unpacked data goes: memory for length bytes at the
    // given unpacked offset, or nullptr to give up.
    using Place = std::function<std::uint8_t*(std::uint64_t offset, std::size_t length)>;
    bool Unpack(const BlockPackEntry& entry, const Place& place, const Sink& done);
    bool UnpackStored(const BlockPackEntry& entry, const Place& place, const Sink& done);
    bool UnpackBlocks(const BlockPackEntry& entry, const Place& place, const Sink& done);
    bool ReadExactly(std::uint64_t offset, std::uint8_t* buffer, std::size_t size);

    ReadAt Read;
    std::uint64_t PackSize = 0;
    int FormatVersion = 0;
    std::optional<std::vector<BlockPackEntry>> List;
};

} // namespace glimmer
