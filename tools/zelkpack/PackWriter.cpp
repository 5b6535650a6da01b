// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PackWriter.h"

#include "BriefLzEncoder.h"
#include "packs/BriefLz.h"

#include <algorithm>

namespace glimmer {

namespace {

// Builds a pack in memory: a four-byte signature with the version digit, then for each entry its
// two sizes, its name length, its name and its bytes, numbers lowest byte first. BuildPack gets
// those bytes from PackEntryData, which compresses block by block, and has DecodesBack check a
// compressed result before it is appended. When BuildPack returns false, pack still holds the
// entries written so far and must be thrown away.
void PutU64(std::vector<std::uint8_t>& out, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The stream decoded again, with the reader's own decoder.
bool DecodesBack(const std::vector<std::uint8_t>& stream, const std::vector<std::uint8_t>& data)
{
    std::vector<std::uint8_t> check(PackBlockSize);
    // Skips the header: four signature bytes, four zeros, then the data size and the block size at
    // eight bytes each.
    std::size_t in = 24;
    for (std::size_t at = 0; at < data.size(); at += PackBlockSize) {
        const std::size_t length = std::min<std::size_t>(PackBlockSize, data.size() - at);
        // Blocks lie back to back with no length stored, so the decoder's Consumed count is what
        // finds the next one.
        const DecodeResult result = BriefLzDecode(stream.data() + in, stream.size() - in, check.data(), length);
        if (!result.Ok || !std::equal(check.begin(), check.begin() + static_cast<std::ptrdiff_t>(length),
                                      data.begin() + static_cast<std::ptrdiff_t>(at)))
            return false;
        in += result.Consumed;
    }
    return in == stream.size();
}

} // namespace

std::vector<std::uint8_t> PackEntryData(const std::vector<std::uint8_t>& data)
{
    std::vector<std::uint8_t> stream = {'1', 'z', 'l', 'b', 0, 0, 0, 0};
    PutU64(stream, data.size());
    PutU64(stream, PackBlockSize);
    // Gives up once the stream is no smaller than the data. Data of 24 bytes or less never enters
    // the loop, because the header alone is that long.
    for (std::size_t at = 0; at < data.size() && stream.size() < data.size(); at += PackBlockSize) {
        const std::size_t length = std::min<std::size_t>(PackBlockSize, data.size() - at);
        const std::vector<std::uint8_t> block = BriefLzEncode(data.data() + at, length);
        stream.insert(stream.end(), block.begin(), block.end());
    }
    // Equal sizes would read as a stored entry, so only smaller counts.
    if (stream.size() < data.size())
        return stream;
    return data;
}

bool BuildPack(const std::vector<PackInput>& entries, int version, std::vector<std::uint8_t>& pack, std::string& error)
{
    pack = {static_cast<std::uint8_t>('0' + version), 'z', 'l', 'p'};
    for (const PackInput& entry : entries) {
        if (entry.Name.empty() || entry.Name.size() > 32767) {
            error = "entry name \"" + entry.Name + "\" must be 1 to 32767 bytes long";
            return false;
        }
        const std::vector<std::uint8_t> stored = PackEntryData(entry.Data);
        // A differing size marks a compressed entry; one of equal size was stored as is and has
        // nothing to decode.
        if (stored.size() != entry.Data.size() && !DecodesBack(stored, entry.Data)) {
            error = "entry \"" + entry.Name + "\" does not decode back to its data";
            return false;
        }
        PutU64(pack, entry.Data.size());
        PutU64(pack, stored.size());
        pack.push_back(static_cast<std::uint8_t>(entry.Name.size() & 0xFF));
        pack.push_back(static_cast<std::uint8_t>(entry.Name.size() >> 8));
        if (version == 1)
            pack.insert(pack.end(), 6, 0);
        pack.insert(pack.end(), entry.Name.begin(), entry.Name.end());
        pack.insert(pack.end(), stored.begin(), stored.end());
    }
    return true;
}

} // namespace glimmer
