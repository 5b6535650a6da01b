// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "packs/BlockPack.h"

#include "packs/BriefLz.h"

#include <cstring>

namespace glimmer {

namespace {

static_assert(sizeof(std::size_t) >= sizeof(std::uint64_t), "sizes in the pack are 64-bit");

constexpr std::size_t StreamHeaderSize = 24;
// Pieces handed to a sink from a stored entry.
constexpr std::size_t StoredPiece = 1u << 20;
// A block is decoded into scratch memory only up to this size when streaming.
constexpr std::uint64_t LargestStreamedBlock = 64u << 20;

std::uint64_t ReadU64(const std::uint8_t* p)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | p[i];
    return value;
}

// Input that a block of this many bytes normally needs at most: all literals
// plus their tag words. Larger blocks are retried with more.
std::uint64_t LikelyBlockInput(std::uint64_t length)
{
    return length + length / 8 + 64;
}

} // namespace

BlockPack::BlockPack(ReadAt readAt, std::uint64_t packSize, int version)
    : Read(std::move(readAt)), PackSize(packSize), FormatVersion(version)
{
}

std::optional<BlockPack> BlockPack::Open(ReadAt readAt, std::uint64_t packSize)
{
    std::uint8_t magic[4] = {};
    if (packSize < 4 || readAt(0, magic, 4) != 4)
        return std::nullopt;
    if (std::memcmp(magic + 1, "zlp", 3) != 0 || (magic[0] != '1' && magic[0] != '2'))
        return std::nullopt;
    return BlockPack(std::move(readAt), packSize, magic[0] - '0');
}

bool BlockPack::ReadExactly(std::uint64_t offset, std::uint8_t* buffer, std::size_t size)
{
    if (offset > PackSize || size > PackSize - offset)
        return false;
    return Read(offset, buffer, size) == size;
}

const std::vector<BlockPackEntry>& BlockPack::Entries()
{
    if (List)
        return *List;
    List.emplace();
    const std::size_t headerSize = FormatVersion == 1 ? 24 : 18;
    std::uint64_t offset = 4;
    std::uint8_t header[24] = {};
    while (ReadExactly(offset, header, headerSize)) {
        BlockPackEntry entry;
        entry.UnpackedSize = ReadU64(header);
        entry.StoredSize = ReadU64(header + 8);
        const auto nameLength = static_cast<std::int16_t>(header[16] | header[17] << 8);
        if (nameLength < 0)
            break;
        entry.Name.resize(static_cast<std::size_t>(nameLength));
        const std::uint64_t nameOffset = offset + headerSize;
        if (!ReadExactly(nameOffset, reinterpret_cast<std::uint8_t*>(entry.Name.data()), entry.Name.size()))
            break;
        entry.DataOffset = nameOffset + entry.Name.size();
        // An entry whose data runs past the end of the file ends the list.
        if (entry.StoredSize > PackSize - entry.DataOffset)
            break;
        offset = entry.DataOffset + entry.StoredSize;
        List->push_back(std::move(entry));
    }
    return *List;
}

const BlockPackEntry* BlockPack::Find(const std::string& name)
{
    for (const BlockPackEntry& entry : Entries())
        if (entry.Name == name)
            return &entry;
    return nullptr;
}

std::int64_t BlockPack::UnpackToMemory(std::uint8_t* buffer, std::int64_t capacity, const std::string& name)
{
    const BlockPackEntry* entry = Find(name);
    if (entry == nullptr || capacity < 0 || entry->UnpackedSize > static_cast<std::uint64_t>(capacity))
        return -1;
    const auto place = [buffer](std::uint64_t offset, std::size_t) { return buffer + offset; };
    const auto done = [](const std::uint8_t*, std::size_t) { return true; };
    if (!Unpack(*entry, place, done))
        return -1;
    return static_cast<std::int64_t>(entry->UnpackedSize);
}

bool BlockPack::UnpackTo(const BlockPackEntry& entry, const Sink& sink)
{
    std::vector<std::uint8_t> scratch;
    const auto place = [&scratch](std::uint64_t, std::size_t length) -> std::uint8_t* {
        if (length > LargestStreamedBlock)
            return nullptr;
        scratch.resize(length);
        return scratch.data();
    };
    return Unpack(entry, place, sink);
}

bool BlockPack::Unpack(const BlockPackEntry& entry, const Place& place, const Sink& done)
{
    if (entry.UnpackedSize > static_cast<std::uint64_t>(INT64_MAX))
        return false;
    if (entry.StoredSize == entry.UnpackedSize)
        return UnpackStored(entry, place, done);
    return UnpackBlocks(entry, place, done);
}

bool BlockPack::UnpackStored(const BlockPackEntry& entry, const Place& place, const Sink& done)
{
    for (std::uint64_t at = 0; at < entry.UnpackedSize;) {
        const std::uint64_t left = entry.UnpackedSize - at;
        const std::size_t length = left < StoredPiece ? static_cast<std::size_t>(left) : StoredPiece;
        std::uint8_t* target = place(at, length);
        if (target == nullptr || !ReadExactly(entry.DataOffset + at, target, length) || !done(target, length))
            return false;
        at += length;
    }
    return true;
}

bool BlockPack::UnpackBlocks(const BlockPackEntry& entry, const Place& place, const Sink& done)
{
    std::uint8_t header[StreamHeaderSize] = {};
    if (entry.StoredSize < StreamHeaderSize || !ReadExactly(entry.DataOffset, header, StreamHeaderSize))
        return false;
    const auto unpacked = static_cast<std::int64_t>(ReadU64(header + 8));
    const auto blockSize = static_cast<std::int64_t>(ReadU64(header + 16));
    if (std::memcmp(header, "1zlb", 4) != 0 || unpacked < 0 ||
        static_cast<std::uint64_t>(unpacked) != entry.UnpackedSize || (unpacked > 0 && blockSize <= 0))
        return false;

    std::uint64_t in = entry.DataOffset + StreamHeaderSize;
    const std::uint64_t inEnd = entry.DataOffset + entry.StoredSize;
    const auto total = static_cast<std::uint64_t>(unpacked);
    const auto block = static_cast<std::uint64_t>(blockSize);
    std::vector<std::uint8_t> input;
    for (std::uint64_t at = 0; at < total;) {
        const std::uint64_t left = total - at;
        const std::uint64_t length64 = left < block ? left : block;
        const auto length = static_cast<std::size_t>(length64);
        std::uint8_t* target = place(at, length);
        if (target == nullptr)
            return false;
        // The block's compressed length is only known once decoded: try the
        // usual amount of input first, then more, up to the rest of the entry.
        const std::uint64_t available = inEnd - in;
        std::uint64_t window = LikelyBlockInput(length64) < available ? LikelyBlockInput(length64) : available;
        DecodeResult result;
        for (;;) {
            input.resize(static_cast<std::size_t>(window));
            if (!ReadExactly(in, input.data(), input.size()))
                return false;
            result = BriefLzDecode(input.data(), input.size(), target, length);
            if (result.Ok || window == available)
                break;
            window = window * 2 < available ? window * 2 : available;
        }
        if (!result.Ok || !done(target, length))
            return false;
        in += result.Consumed;
        at += length64;
    }
    // Each block ends where its decoder stopped; bytes left after the last one
    // (a spare tag word some encoders close with) are not part of the data.
    return true;
}

} // namespace glimmer
