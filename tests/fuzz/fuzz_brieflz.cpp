// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// BriefLZ decoder on arbitrary bytes: the first two give the block size, the
// rest is the compressed input. It must never step outside either buffer.

#include "packs/BriefLz.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t blockSize = static_cast<std::size_t>(data[0] | data[1] << 8);
    // Exact-size copies, so AddressSanitizer sees any step past the end.
    const std::size_t inputSize = size - 2;
    auto input = std::make_unique<std::uint8_t[]>(inputSize);
    std::copy(data + 2, data + size, input.get());
    auto output = std::make_unique<std::uint8_t[]>(blockSize);
    const glimmer::DecodeResult result = glimmer::BriefLzDecode(input.get(), inputSize, output.get(), blockSize);
    if (result.Ok && result.Consumed > inputSize)
        std::abort();
    return 0;
}
