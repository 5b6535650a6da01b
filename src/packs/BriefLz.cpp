// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "packs/BriefLz.h"

#include <cstring>

namespace glimmer {

namespace {

// Control bits come from 16-bit tag words, most significant bit first, a
// word being loaded only when a bit is needed and none is left. The word is
// kept left-aligned in 32 bits: a run of literals is then a count of leading
// zeros, and unused low bits read as zero. Always inlined, so the state
// stays in registers.
struct Bits {
    const std::uint8_t* In;
    const std::uint8_t* const End;
    // No gamma value above the block size can be valid; the bound also keeps
    // the offset arithmetic inside size_t.
    const std::size_t GammaLimit;
    std::uint32_t Tag = 0;
    unsigned Left = 0;

    [[gnu::always_inline]] bool Refill()
    {
        if (Left != 0)
            return true;
        if (End - In < 2)
            return false;
        Tag = (static_cast<std::uint32_t>(In[0]) | static_cast<std::uint32_t>(In[1]) << 8) << 16;
        In += 2;
        Left = 16;
        return true;
    }

    [[gnu::always_inline]] bool Next(unsigned& value)
    {
        if (!Refill())
            return false;
        value = Tag >> 31;
        Tag <<= 1;
        --Left;
        return true;
    }

    // Gamma code: starts at 1, doubles and adds a bit while the next bit is 1.
    [[gnu::always_inline]] bool Gamma(std::size_t& value)
    {
        // Whole code inside the current word: its end is the first zero among
        // the odd bits, found at once.
        const unsigned stop = static_cast<unsigned>(__builtin_clz(~Tag & 0x55555555u)) + 1;
        if (stop <= Left) {
            value = Code(Tag, stop);
            Tag <<= stop;
            Left -= stop;
            return true;
        }
        // The code runs on into the next word, which lies right here since no
        // byte is read inside a code: look at both words together.
        if (End - In >= 2) {
            const std::uint32_t next = static_cast<std::uint32_t>(In[0]) | static_cast<std::uint32_t>(In[1]) << 8;
            const std::uint32_t both = Tag | next << (16 - Left);
            const std::uint32_t stops = ~both & 0x55555555u;
            const unsigned end = stops == 0 ? 33u : static_cast<unsigned>(__builtin_clz(stops)) + 1;
            if (end <= Left + 16) {
                value = Code(both, end);
                In += 2;
                Tag = static_cast<std::uint32_t>(std::uint64_t{both} << end);
                Left = Left + 16 - end;
                return true;
            }
        }
        return GammaAcrossWords(value);
    }

    // The value of a gamma code of length bits at the top of window.
    [[gnu::always_inline]] static std::size_t Code(std::uint32_t window, unsigned length)
    {
        // Gather the data bits (the even ones from the top) into 16 bits.
        std::uint32_t data = (window >> 1) & 0x55555555u;
        data = (data | data >> 1) & 0x33333333u;
        data = (data | data >> 2) & 0x0F0F0F0Fu;
        data = (data | data >> 4) & 0x00FF00FFu;
        data = (data | data >> 8) & 0x0000FFFFu;
        const unsigned count = length / 2;
        return (std::size_t{1} << count) | (data >> (16 - count));
    }

    bool GammaAcrossWords(std::size_t& value)
    {
        std::size_t result = 1;
        unsigned data = 0, more = 0;
        do {
            if (result > GammaLimit || !Next(data))
                return false;
            result = (result << 1) + data;
            if (!Next(more))
                return false;
        } while (more != 0);
        value = result;
        return true;
    }
};

// Copies a match whose source may overlap the bytes it writes. room is the
// space left in the output from out on; copies may spill into it, since
// those bytes are written again later.
inline void CopyMatch(std::uint8_t* out, std::size_t offset, std::size_t length, std::size_t room)
{
    const std::uint8_t* from = out - offset;
    if (offset >= 16 && room - length >= 15) {
        std::uint8_t* const end = out + length;
        do {
            std::memcpy(out, from, 16);
            out += 16;
            from += 16;
        } while (out < end);
    } else if (offset >= 8 && room - length >= 7) {
        std::uint8_t* const end = out + length;
        do {
            std::memcpy(out, from, 8);
            out += 8;
            from += 8;
        } while (out < end);
    } else if (offset >= length) {
        std::memcpy(out, from, length);
    } else if (offset == 1) {
        std::memset(out, *from, length);
    } else {
        // A short period: lay it once, then double what is there.
        std::memcpy(out, from, offset);
        std::size_t done = offset;
        while (done < length) {
            const std::size_t chunk = done < length - done ? done : length - done;
            std::memcpy(out + done, out, chunk);
            done += chunk;
        }
    }
}

} // namespace

DecodeResult BriefLzDecode(const std::uint8_t* src, std::size_t srcSize, std::uint8_t* dst, std::size_t dstSize)
{
    if (dstSize == 0)
        return {true, 0};
    if (srcSize == 0)
        return {false, 0};

    const std::uint8_t* const inEnd = src + srcSize;
    std::uint8_t* out = dst;
    std::uint8_t* const outEnd = dst + dstSize;
    const std::size_t gammaLimit = dstSize < (SIZE_MAX >> 10) ? dstSize : (SIZE_MAX >> 10);

    Bits bits{src, inEnd, gammaLimit};
    *out++ = *bits.In++;
    while (out < outEnd) {
        if (!bits.Refill())
            return {false, 0};
        if ((bits.Tag >> 31) == 0) {
            // A run of literals, copied at once.
            const unsigned zeros = bits.Tag == 0 ? 32u : static_cast<unsigned>(__builtin_clz(bits.Tag));
            const std::size_t outRoom = static_cast<std::size_t>(outEnd - out);
            const std::size_t inRoom = static_cast<std::size_t>(inEnd - bits.In);
            std::size_t run = zeros < bits.Left ? zeros : bits.Left;
            run = run < outRoom ? run : outRoom;
            if (inRoom < run)
                return {false, 0};
            if (inRoom >= 16 && outRoom >= 16)
                std::memcpy(out, bits.In, 16);
            else
                std::memcpy(out, bits.In, run);
            bits.In += run;
            out += run;
            bits.Tag <<= run;
            bits.Left -= static_cast<unsigned>(run);
            continue;
        }

        bits.Tag <<= 1;
        --bits.Left;
        std::size_t lengthCode = 0, offsetCode = 0;
        if (!bits.Gamma(lengthCode) || !bits.Gamma(offsetCode) || bits.In == inEnd)
            return {false, 0};
        const std::size_t length = lengthCode + 2;
        const std::size_t offset = ((offsetCode - 2) << 8) + *bits.In++ + 1;
        const std::size_t room = static_cast<std::size_t>(outEnd - out);
        if (length > room || offset > static_cast<std::size_t>(out - dst))
            return {false, 0};
        CopyMatch(out, offset, length, room);
        out += length;
    }
    return {true, static_cast<std::size_t>(bits.In - src)};
}

} // namespace glimmer
