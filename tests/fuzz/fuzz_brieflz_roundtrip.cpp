// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Our BriefLZ encoder against our decoder on any bytes. Cut into blocks of the
// whole size and of a smaller size the first byte picks, every block decodes
// to its own bytes and ends exactly at the decoder's last byte; the blocks
// laid back to back, with a spare tag word after the last, decode in turn as
// the block pack reads them.

#include "BriefLzEncoder.h"
#include "packs/BriefLz.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

void RoundTrip(const std::uint8_t* data, std::size_t size, std::size_t blockSize)
{
    Bytes stream;
    for (std::size_t at = 0; at < size; at += blockSize) {
        const std::size_t length = std::min(blockSize, size - at);
        const Bytes block = glimmer::BriefLzEncode(data + at, length);
        // Exact-size copies, so AddressSanitizer sees any step past either end.
        auto input = std::make_unique<std::uint8_t[]>(block.size());
        std::copy(block.begin(), block.end(), input.get());
        auto output = std::make_unique<std::uint8_t[]>(length);
        const glimmer::DecodeResult result = glimmer::BriefLzDecode(input.get(), block.size(), output.get(), length);
        Check(result.Ok && result.Consumed == block.size());
        Check(std::memcmp(output.get(), data + at, length) == 0);
        stream.insert(stream.end(), block.begin(), block.end());
    }
    stream.insert(stream.end(), {0x00, 0x80});

    std::size_t in = 0;
    Bytes output(blockSize);
    for (std::size_t at = 0; at < size; at += blockSize) {
        const std::size_t length = std::min(blockSize, size - at);
        const glimmer::DecodeResult result =
            glimmer::BriefLzDecode(stream.data() + in, stream.size() - in, output.data(), length);
        Check(result.Ok && std::memcmp(output.data(), data + at, length) == 0);
        in += result.Consumed;
    }
    Check(in == stream.size() - 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The encoder has one setting, so the block size is what varies: the
    // whole input, and pieces of 1/2 to 1/8 of it.
    RoundTrip(data, size, size);
    const std::size_t pieces = 2 + data[0] % 7;
    if (size >= pieces)
        RoundTrip(data, size, (size + pieces - 1) / pieces);
    return 0;
}
