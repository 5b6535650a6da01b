#include "presentation/BriefLz.h"

#include <cstring>

namespace glimmer {

namespace {

// Control bits come from 16-bit tag words, most significant bit first; the
// word is kept left-aligned in 32 bits so a run of literals is a count of
// leading zeros.
class BitReader {
public:
    BitReader(const std::uint8_t*& in, const std::uint8_t* end) : In(in), End(end) {}

    // Loads the next tag word when the previous one is used up.
    bool Refill()
    {
        if (BitsLeft != 0)
            return true;
        if (End - In < 2)
            return false;
        Tag = (static_cast<std::uint32_t>(In[0]) | static_cast<std::uint32_t>(In[1]) << 8) << 16;
        In += 2;
        BitsLeft = 16;
        return true;
    }

    bool Next(unsigned& bit)
    {
        if (!Refill())
            return false;
        bit = Tag >> 31;
        Tag <<= 1;
        --BitsLeft;
        return true;
    }

    // Zero bits at the top of the current tag word, at most the bits left.
    unsigned LeadingZeros() const
    {
        const unsigned zeros = Tag == 0 ? 32u : static_cast<unsigned>(__builtin_clz(Tag));
        return zeros < BitsLeft ? zeros : BitsLeft;
    }

    void Skip(unsigned count)
    {
        Tag <<= count;
        BitsLeft -= count;
    }

    // Gamma code: starts at 1, doubles and adds a bit while the next bit is 1.
    // Values above limit fail, which also keeps the arithmetic from wrapping.
    bool Gamma(std::size_t limit, std::size_t& value)
    {
        std::size_t result = 1;
        unsigned bit = 0, more = 0;
        do {
            if (result > limit || !Next(bit))
                return false;
            result = (result << 1) + bit;
            if (!Next(more))
                return false;
        } while (more != 0);
        value = result;
        return true;
    }

private:
    const std::uint8_t*& In;
    const std::uint8_t* End;
    std::uint32_t Tag = 0;
    unsigned BitsLeft = 0;
};

// Copies a match whose source may overlap the bytes it writes.
inline void CopyMatch(std::uint8_t* out, std::size_t offset, std::size_t length, std::size_t room)
{
    const std::uint8_t* from = out - offset;
    if (offset >= 16 && length <= 16 && room >= 16) {
        // One fixed-size copy; bytes past the match are rewritten later.
        std::memcpy(out, from, 16);
    } else if (offset == 1) {
        std::memset(out, *from, length);
    } else if (offset >= length) {
        std::memcpy(out, from, length);
    } else if (offset >= 8) {
        std::size_t done = 0;
        for (; length - done >= 8; done += 8)
            std::memcpy(out + done, from + done, 8);
        for (; done < length; ++done)
            out[done] = from[done];
    } else {
        for (std::size_t i = 0; i < length; ++i)
            out[i] = from[i];
    }
}

} // namespace

DecodeResult BriefLzDecode(const std::uint8_t* src, std::size_t srcSize, std::uint8_t* dst, std::size_t dstSize)
{
    if (dstSize == 0)
        return {true, 0};
    if (srcSize == 0)
        return {false, 0};

    const std::uint8_t* in = src;
    const std::uint8_t* const inEnd = src + srcSize;
    std::uint8_t* out = dst;
    std::uint8_t* const outEnd = dst + dstSize;
    // No gamma value above the block size can be valid, and this bound keeps
    // the offset arithmetic inside size_t.
    const std::size_t gammaLimit = dstSize < (SIZE_MAX >> 10) ? dstSize : (SIZE_MAX >> 10);

    BitReader bits(in, inEnd);
    *out++ = *in++;

    while (out < outEnd) {
        if (!bits.Refill())
            return {false, 0};
        const unsigned zeros = bits.LeadingZeros();
        if (zeros != 0) {
            // A run of literals, copied at once.
            const std::size_t outRoom = static_cast<std::size_t>(outEnd - out);
            const std::size_t run = zeros < outRoom ? zeros : outRoom;
            const std::size_t inRoom = static_cast<std::size_t>(inEnd - in);
            if (inRoom < run)
                return {false, 0};
            if (inRoom >= 16 && outRoom >= 16)
                std::memcpy(out, in, 16);
            else
                std::memcpy(out, in, run);
            in += run;
            out += run;
            bits.Skip(static_cast<unsigned>(run));
            continue;
        }

        bits.Skip(1);
        std::size_t lengthCode = 0, offsetCode = 0;
        if (!bits.Gamma(gammaLimit, lengthCode) || !bits.Gamma(gammaLimit, offsetCode) || in == inEnd)
            return {false, 0};
        const std::size_t length = lengthCode + 2;
        const std::size_t offset = ((offsetCode - 2) << 8) + *in++ + 1;
        const std::size_t room = static_cast<std::size_t>(outEnd - out);
        if (length > room || offset > static_cast<std::size_t>(out - dst))
            return {false, 0};
        CopyMatch(out, offset, length, room);
        out += length;
    }
    return {true, static_cast<std::size_t>(in - src)};
}

} // namespace glimmer
