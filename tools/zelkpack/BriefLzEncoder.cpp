// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BriefLzEncoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace glimmer {

namespace {

constexpr std::size_t MinMatch = 4;    // the shortest length a gamma code can say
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

// How many bytes a and b have in common, up to limit, compared a word at a time.
std::size_t CommonLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit)
{
    std::size_t length = 0;
    for (; limit - length >= 8; length += 8) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a + length, 8);
        std::memcpy(&y, b + length, 8);
        if (x != y) {
            const int bits =
                std::endian::native == std::endian::little ? std::countr_zero(x ^ y) : std::countl_zero(x ^ y);
            return length + static_cast<std::size_t>(bits / 8);
        }
    }
    while (length < limit && a[length] == b[length])
        ++length;
    return length;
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

// Heads of the hash chains, kept from block to block on each thread so that
// a small block does not pay for clearing the whole table. A slot holds a
// position counted over all the blocks encoded so far; one below the current
// block's start was left by an older block and reads as empty.
class ChainHeads {
public:
    void StartBlock(std::size_t size)
    {
        if (size > std::numeric_limits<std::uint32_t>::max() - End) {
            // The count would pass 32 bits: start over from a cleared table.
            std::fill(Slots.begin(), Slots.end(), 0);
            End = 1;
        }
        Start = End;
        End += static_cast<std::uint32_t>(size);
    }

    std::int32_t Get(std::uint32_t hash) const
    {
        const std::uint32_t slot = Slots[hash];
        return slot < Start ? -1 : static_cast<std::int32_t>(slot - Start);
    }

    void Set(std::uint32_t hash, std::size_t at) { Slots[hash] = Start + static_cast<std::uint32_t>(at); }

private:
    std::vector<std::uint32_t> Slots = std::vector<std::uint32_t>(std::size_t{1} << HashBits, 0);
    std::uint32_t Start = 0;
    std::uint32_t End = 1; // above 0, which every slot starts at
};

ChainHeads& ThisThreadsHeads()
{
    thread_local ChainHeads heads;
    return heads;
}

// Hash chains over 4-byte prefixes; candidates come nearest first, and only
// those longer than every nearer one are kept, since nearer is cheaper.
class MatchFinder {
public:
    MatchFinder(const std::uint8_t* data, std::size_t size)
        : Data(data), Size(size), Head(ThisThreadsHeads()), Previous(size, -1)
    {
        Head.StartBlock(size);
    }

    void Insert(std::size_t at)
    {
        if (Size - at < MinMatch)
            return;
        const std::uint32_t h = Hash4(Data + at);
        Previous[at] = Head.Get(h);
        Head.Set(h, at);
    }

    // The candidates for a match at `at`, which then joins its chain.
    std::size_t FindAndInsert(std::size_t at, Candidate* found)
    {
        if (Size - at < MinMatch)
            return 0;
        const std::uint32_t h = Hash4(Data + at);
        std::int32_t candidate = Head.Get(h);
        Previous[at] = candidate;
        Head.Set(h, at);

        const std::size_t limit = Size - at;
        const std::uint8_t* const match = Data + at;
        const std::int32_t* const previous = Previous.data();
        std::size_t count = 0;
        std::size_t best = MinMatch - 1;
        int depth = 0;
        if (IsRun(match) && MeasureRun(at) < at) {
            // The chain starts with every earlier position of this run of one
            // byte, and each of them matches exactly up to the run's end: the
            // nearest is kept and the others are passed over at once.
            best = RunEnd - at;
            found[count++] = {best, 1};
            if (best >= NiceMatch || best == limit)
                return count;
            depth = static_cast<int>(std::min<std::size_t>(at - RunStart, ChainDepth));
            candidate = previous[RunStart];
        }
        // Only a candidate that also has this byte can be longer than the best.
        const std::uint8_t* probe = Data + best;
        std::uint8_t next = match[best];
        for (; candidate >= 0 && depth < ChainDepth; ++depth) {
            const auto from = static_cast<std::size_t>(candidate);
            candidate = previous[from];
            if (probe[from] != next)
                continue;
            const std::size_t length = CommonLength(Data + from, match, limit);
            if (length > best) {
                found[count++] = {length, at - from};
                if (length >= NiceMatch || length == limit)
                    break;
                best = length;
                probe = Data + best;
                next = match[best];
            }
        }
        return count;
    }

private:
    static bool IsRun(const std::uint8_t* p) { return p[1] == p[0] && p[2] == p[0] && p[3] == p[0]; }

    // The run of one byte that holds `at`, kept in RunStart and RunEnd and
    // measured once per run; returns its start.
    std::size_t MeasureRun(std::size_t at)
    {
        if (at < RunStart || at >= RunEnd) {
            RunStart = at;
            while (RunStart > 0 && Data[RunStart - 1] == Data[at])
                --RunStart;
            RunEnd = at + 1;
            while (RunEnd < Size && Data[RunEnd] == Data[at])
                ++RunEnd;
        }
        return RunStart;
    }

    const std::uint8_t* Data;
    std::size_t Size;
    ChainHeads& Head;
    std::vector<std::int32_t> Previous;
    std::size_t RunStart = 0;
    std::size_t RunEnd = 0;
};

// The cheapest way found so far to reach each position: its cost in bits and
// the step that arrives there. The positions are also kept in groups, each
// with a bound that no cost in the group is above: costs only fall, so a
// group whose bound is not above a new cost is passed over whole.
class Reach {
public:
    explicit Reach(std::size_t size)
        : Costs(size + 1, Unreached), Arrivals(size + 1), Bounds((size >> GroupBits) + 1, Unreached)
    {
    }

    std::uint64_t Cost(std::size_t at) const { return Costs[at]; }
    Step Arrival(std::size_t at) const { return Arrivals[at]; }

    // Positions first..last reached from `from` at the given cost, where
    // that is cheaper.
    void Offer(std::size_t from, std::size_t first, std::size_t last, std::uint64_t cost, std::uint32_t offset)
    {
        std::uint64_t* const costs = Costs.data();
        for (std::size_t at = first; at <= last;) {
            const std::size_t group = at >> GroupBits;
            const std::size_t groupStart = group << GroupBits;
            const std::size_t groupLast = groupStart + GroupSize - 1;
            const std::size_t end = std::min(last, groupLast);
            if (cost < Bounds[group]) {
                for (std::size_t to = at; to <= end; ++to) {
                    if (cost < costs[to]) {
                        costs[to] = cost;
                        Arrivals[to] = {static_cast<std::uint32_t>(to - from), offset};
                    }
                }
                if (at == groupStart && end == groupLast)
                    Bounds[group] = cost;
            }
            at = end + 1;
        }
    }

private:
    static constexpr std::uint64_t Unreached = std::numeric_limits<std::uint64_t>::max();
    static constexpr int GroupBits = 3;
    static constexpr std::size_t GroupSize = std::size_t{1} << GroupBits;

    std::vector<std::uint64_t> Costs;
    std::vector<Step> Arrivals;
    std::vector<std::uint64_t> Bounds;
};

// Cheapest path through the data, in bits, by a forward pass over positions.
std::vector<Step> Parse(const std::uint8_t* data, std::size_t size)
{
    Reach reach(size);
    MatchFinder finder(data, size);
    Candidate found[ChainDepth];

    reach.Offer(0, 1, 1, 8, 0); // the first byte is a bare literal
    finder.Insert(0);
    for (std::size_t at = 1; at < size;) {
        const std::uint64_t here = reach.Cost(at);
        reach.Offer(at, at + 1, at + 1, here + 9, 0);
        const std::size_t count = finder.FindAndInsert(at, found);
        std::size_t shorter = MinMatch - 1;
        for (std::size_t c = 0; c < count; ++c) {
            const std::size_t longest = found[c].Length;
            const auto offset = static_cast<std::uint32_t>(found[c].Offset);
            const std::uint32_t offsetBits = OffsetBits(offset);
            std::size_t length = longest >= NiceMatch ? longest : shorter + 1;
            while (length <= longest) {
                // The lengths up to the next power of two (less 2) cost the same bits.
                const std::size_t last = std::min(longest, 2 * std::bit_floor(length - 2) + 1);
                reach.Offer(at, at + length, at + last, here + MatchBits(length, offsetBits), offset);
                length = last + 1;
            }
            shorter = longest;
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
    for (std::size_t at = size; at > 1; at -= steps.back().Length)
        steps.push_back(reach.Arrival(at));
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
