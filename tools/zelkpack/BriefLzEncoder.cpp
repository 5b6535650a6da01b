#include "BriefLzEncoder.h"

#include <bit>
#include <cstring>
#include <limits>

namespace glimmer {

namespace {

constexpr std::size_t MinMatch = 4;  // the shortest length a gamma code can say
constexpr std::size_t NiceMatch = 512; // a match this long is taken without weighing others
constexpr int ChainDepth = 48;
constexpr int HashBits = 18;

// Bits of a gamma code for value >= 2.
std::uint32_t GammaBits(std::size_t value)
{
    return 2u * static_cast<std::uint32_t>(std::bit_width(value) - 1);
}

std::uint32_t OffsetBits(std::size_t offset)
{
    return GammaBits(((offset - 1) >> 8) + 2) + 8;
}

std::uint32_t MatchBits(std::size_t length, std::uint32_t offsetBits)
{
    return 1 + GammaBits(length - 2) + offsetBits;
}

std::uint32_t Hash4(const std::uint8_t* p)
{
    std::uint32_t v = 0;
    std::memcpy(&v, p, 4);
    return (v * 2654435761u) >> (32 - HashBits);
}

// Writes control bits into 16-bit tag words in the order the decoder reads
// them: a tag word's place is taken when its first bit is written, just as
// the decoder loads one only when it needs a bit.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : Out(out) {}

    void Bit(unsigned bit)
    {
        if (BitsLeft == 0) {
            TagAt = Out.size();
            Out.push_back(0);
            Out.push_back(0);
            BitsLeft = 16;
            Tag = 0;
        }
        Tag = static_cast<std::uint16_t>(Tag << 1 | bit);
        if (--BitsLeft == 0)
            Store(Tag);
    }

    // Value >= 2: the bits below the top one, each followed by "more".
    void Gamma(std::size_t value)
    {
        for (int k = static_cast<int>(std::bit_width(value)) - 2; k >= 0; --k) {
            Bit(static_cast<unsigned>(value >> k) & 1u);
            Bit(k > 0 ? 1u : 0u);
        }
    }

    void Byte(std::uint8_t byte) { Out.push_back(byte); }

    // Unused low bits of the last tag word stay zero.
    void Finish()
    {
        if (BitsLeft != 0 && BitsLeft != 16)
            Store(static_cast<std::uint16_t>(Tag << BitsLeft));
    }

private:
    void Store(std::uint16_t tag)
    {
        Out[TagAt] = static_cast<std::uint8_t>(tag & 0xFF);
        Out[TagAt + 1] = static_cast<std::uint8_t>(tag >> 8);
    }

    std::vector<std::uint8_t>& Out;
    std::size_t TagAt = 0;
    std::uint16_t Tag = 0;
    unsigned BitsLeft = 0;
};

struct Step {
    std::uint32_t Length = 0; // 1 for a literal
    std::uint32_t Offset = 0;
};

struct Candidate {
    std::size_t Length;
    std::size_t Offset;
};

// Hash chains over 4-byte prefixes; candidates come nearest first, and only
// those longer than every nearer one are kept, since nearer is cheaper.
class MatchFinder {
public:
    MatchFinder(const std::uint8_t* data, std::size_t size)
        : Data(data), Size(size), Head(std::size_t{1} << HashBits, -1), Previous(size, -1)
    {
    }

    void Insert(std::size_t at)
    {
        if (Size - at < MinMatch)
            return;
        const std::uint32_t h = Hash4(Data + at);
        Previous[at] = Head[h];
        Head[h] = static_cast<std::int32_t>(at);
    }

    std::size_t Find(std::size_t at, Candidate* found)
    {
        std::size_t count = 0;
        if (Size - at < MinMatch)
            return 0;
        const std::size_t limit = Size - at;
        std::size_t best = MinMatch - 1;
        std::int32_t candidate = Head[Hash4(Data + at)];
        for (int depth = 0; candidate >= 0 && depth < ChainDepth; ++depth) {
            const auto from = static_cast<std::size_t>(candidate);
            candidate = Previous[from];
            const std::uint8_t* a = Data + from;
            const std::uint8_t* b = Data + at;
            if (a[best] != b[best])
                continue;
            std::size_t length = 0;
            while (length < limit && a[length] == b[length])
                ++length;
            if (length > best) {
                best = length;
                found[count++] = {length, at - from};
                if (length >= NiceMatch || length == limit)
                    break;
            }
        }
        return count;
    }

private:
    const std::uint8_t* Data;
    std::size_t Size;
    std::vector<std::int32_t> Head;
    std::vector<std::int32_t> Previous;
};

// Cheapest path through the data, in bits, by a forward pass over positions.
std::vector<Step> Parse(const std::uint8_t* data, std::size_t size)
{
    constexpr std::uint64_t Unreached = std::numeric_limits<std::uint64_t>::max();
    std::vector<std::uint64_t> cost(size + 1, Unreached);
    std::vector<Step> arrival(size + 1);
    MatchFinder finder(data, size);
    Candidate found[ChainDepth];

    cost[1] = 8; // the first byte is a bare literal
    arrival[1] = {1, 0};
    finder.Insert(0);
    for (std::size_t at = 1; at < size;) {
        const std::uint64_t here = cost[at];
        if (here + 9 < cost[at + 1]) {
            cost[at + 1] = here + 9;
            arrival[at + 1] = {1, 0};
        }
        const std::size_t count = finder.Find(at, found);
        finder.Insert(at);
        std::size_t shorter = MinMatch - 1;
        for (std::size_t c = 0; c < count; ++c) {
            const std::uint32_t offsetBits = OffsetBits(found[c].Offset);
            const std::size_t first = found[c].Length >= NiceMatch ? found[c].Length : shorter + 1;
            for (std::size_t length = first; length <= found[c].Length; ++length) {
                const std::uint64_t total = here + MatchBits(length, offsetBits);
                if (total < cost[at + length]) {
                    cost[at + length] = total;
                    arrival[at + length] = {static_cast<std::uint32_t>(length),
                                            static_cast<std::uint32_t>(found[c].Offset)};
                }
            }
            shorter = found[c].Length;
        }
        if (count != 0 && found[count - 1].Length >= NiceMatch) {
            // A long match is simply taken: the positions it covers start no token.
            const std::size_t end = at + found[count - 1].Length;
            for (++at; at < end; ++at)
                finder.Insert(at);
            continue;
        }
        ++at;
    }

    std::vector<Step> steps;
    for (std::size_t at = size; at > 1; at -= arrival[at].Length)
        steps.push_back(arrival[at]);
    return {steps.rbegin(), steps.rend()};
}

} // namespace

std::vector<std::uint8_t> BriefLzEncode(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> out;
    if (size == 0)
        return out;
    out.reserve(size + size / 8 + 16);
    BitWriter bits(out);
    bits.Byte(data[0]);
    std::size_t at = 1;
    for (const Step& step : Parse(data, size)) {
        if (step.Length == 1) {
            bits.Bit(0);
            bits.Byte(data[at]);
        } else {
            bits.Bit(1);
            bits.Gamma(step.Length - 2);
            bits.Gamma(((step.Offset - 1) >> 8) + 2);
            bits.Byte(static_cast<std::uint8_t>((step.Offset - 1) & 0xFF));
        }
        at += step.Length;
    }
    bits.Finish();
    return out;
}

} // namespace glimmer
