// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The BriefLZ decoder for the blocks of the data pack. Blocks carry no length,
// so the decoder says how much input it used: the next block starts there.

#include <cstddef>
#include <cstdint>

namespace glimmer {

struct DecodeResult {
    // False when the block is damaged: input ends early, a match runs past the
    // end or before the start of the output, or a gamma code grows absurdly.
    bool Ok = false;
    // Input bytes the block took, exactly up to its last byte.
    std::size_t Consumed = 0;
};

// Decodes one block of exactly dstSize bytes from src. Never reads or writes
// outside the two buffers, whatever the input holds.
DecodeResult BriefLzDecode(const std::uint8_t* src, std::size_t srcSize, std::uint8_t* dst, std::size_t dstSize);

} // namespace glimmer
