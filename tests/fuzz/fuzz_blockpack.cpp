// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Block pack reader on arbitrary bytes held in memory: walking the entries and
// unpacking each of them must neither crash nor step outside any buffer.

#include "packs/BlockPack.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    auto readAt = [&bytes](std::uint64_t offset, std::uint8_t* buffer, std::size_t length) -> std::size_t {
        if (offset >= bytes.size())
            return 0;
        const std::size_t n = std::min<std::size_t>(length, bytes.size() - offset);
        std::memcpy(buffer, bytes.data() + offset, n);
        return n;
    };
    auto pack = glimmer::BlockPack::Open(readAt, bytes.size());
    if (!pack)
        return 0;
    // Kept between runs: clearing a fresh buffer each time would cost more than the run.
    constexpr std::int64_t Capacity = 1 << 18;
    static std::vector<std::uint8_t> buffer(Capacity);
    const auto& entries = pack->Entries();
    for (std::size_t i = 0; i < entries.size() && i < 16; ++i) {
        const glimmer::BlockPackEntry& entry = entries[i];
        const std::int64_t got = pack->UnpackToMemory(buffer.data(), Capacity, entry.Name);
        const bool first = pack->Find(entry.Name) == &entry;
        if (got >= 0 && first && static_cast<std::uint64_t>(got) != entry.UnpackedSize)
            std::abort();
        if (!first || entry.UnpackedSize > Capacity)
            continue;
        // Streaming the same entry must agree with unpacking it to memory.
        std::uint64_t streamed = 0;
        const bool ok = pack->UnpackTo(entry, [&](const std::uint8_t* piece, std::size_t length) {
            if (got >= 0 && std::memcmp(piece, buffer.data() + streamed, length) != 0)
                std::abort();
            streamed += length;
            return true;
        });
        if (ok != (got >= 0))
            std::abort();
    }
    return 0;
}
