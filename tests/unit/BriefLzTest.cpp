// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// BriefLZ: the encoder's blocks decode back exactly, end exactly where the
// decoder stops reading, and every kind of damage is refused.

#include "packs/BriefLz.h"
#include "BriefLzEncoder.h"
#include "PackWriter.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace glimmer::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Random(std::size_t size, std::uint64_t seed)
{
    Bytes out(size);
    for (auto& b : out) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    return out;
}

Bytes Text(std::size_t size)
{
    static const char* words[] = {"snow ", "falls ", "on the ", "quiet ",  "cards, ", "and a ",
                                  "pair ", "fades ", "away. ",  "Winter ", "night ",  "glimmers\n"};
    Bytes out;
    std::uint64_t seed = 7;
    while (out.size() < size) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        const char* word = words[(seed >> 33) % 12];
        out.insert(out.end(), word, word + std::strlen(word));
    }
    out.resize(size);
    return out;
}

// Smooth rows with a little noise, like the pixels of a painted picture.
Bytes ImageLike(std::size_t width, std::size_t height)
{
    Bytes out;
    const Bytes noise = Random(width * height, 99);
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x) {
            const auto n = static_cast<std::uint8_t>(noise[y * width + x] & 3);
            out.push_back(static_cast<std::uint8_t>(x * 255 / width + n));
            out.push_back(static_cast<std::uint8_t>(y * 255 / height));
            out.push_back(static_cast<std::uint8_t>((x + y) / 8 + n));
            out.push_back(255);
        }
    return out;
}

// Deflate output, as found inside a PNG: compressed bytes that do not shrink.
Bytes Deflated(const Bytes& data)
{
    Bytes out(data.size() + 4096);
    size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_set_format_raw(writer);
    archive_write_add_filter_gzip(writer);
    archive_write_set_bytes_in_last_block(writer, 1);
    archive_write_open_memory(writer, out.data(), out.size(), &used);
    archive_entry* entry = archive_entry_new();
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_write_header(writer, entry);
    archive_write_data(writer, data.data(), data.size());
    archive_entry_free(entry);
    archive_write_close(writer);
    archive_write_free(writer);
    out.resize(used);
    return out;
}

Bytes Repeat(const std::string& pattern, std::size_t size)
{
    Bytes out;
    while (out.size() < size)
        out.push_back(static_cast<std::uint8_t>(pattern[out.size() % pattern.size()]));
    return out;
}

struct RoundTrip {
    const char* Name;
    Bytes Data;
};

class BriefLzRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(BriefLzRoundTrip, DecodesBackAndEndsAtTheLastByteRead)
{
    const Bytes& data = GetParam().Data;
    const Bytes block = BriefLzEncode(data.data(), data.size());

    Bytes out(data.size(), 0xEE);
    const DecodeResult exact = BriefLzDecode(block.data(), block.size(), out.data(), out.size());
    ASSERT_TRUE(exact.Ok);
    EXPECT_EQ(exact.Consumed, block.size());
    EXPECT_EQ(out, data);

    // Followed by more bytes (the next block), the block still ends in the same place.
    Bytes followed = block;
    followed.insert(followed.end(), {0xFF, 0xFF, 0x12, 0x34});
    std::fill(out.begin(), out.end(), 0xEE);
    const DecodeResult next = BriefLzDecode(followed.data(), followed.size(), out.data(), out.size());
    ASSERT_TRUE(next.Ok);
    EXPECT_EQ(next.Consumed, block.size());
    EXPECT_EQ(out, data);

    // Every byte is needed: one short is damage.
    if (!block.empty()) {
        EXPECT_FALSE(BriefLzDecode(block.data(), block.size() - 1, out.data(), out.size()).Ok);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, BriefLzRoundTrip,
                         ::testing::Values(RoundTrip{"Empty", {}}, RoundTrip{"OneByte", {0x42}},
                                           RoundTrip{"TwoBytes", {1, 2}}, RoundTrip{"RunOfOneByte", Bytes(5000, 'a')},
                                           RoundTrip{"ShortPeriods", Repeat("ab", 300)},
                                           RoundTrip{"PeriodSeven", Repeat("glimmer", 4097)},
                                           RoundTrip{"Text", Text(200000)}, RoundTrip{"Random", Random(70000, 1)},
                                           RoundTrip{"Deflated", Deflated(ImageLike(256, 256))},
                                           RoundTrip{"ImageLikeOverOneMiB", ImageLike(640, 480)},
                                           RoundTrip{"LongRunsBetweenNoise",
                                                     [] {
                                                         Bytes d = Random(3000, 5);
                                                         d.insert(d.end(), 200000, 0);
                                                         const Bytes r = Random(3000, 6);
                                                         d.insert(d.end(), r.begin(), r.end());
                                                         d.insert(d.end(), d.begin(), d.begin() + 100000);
                                                         return d;
                                                     }()}),
                         [](const ::testing::TestParamInfo<RoundTrip>& tc) { return std::string(tc.param.Name); });

TEST(BriefLzEncode, CompressesWhatRepeatsAndSpendsTagWordsOnlyWhenUsed)
{
    const Bytes text = Text(200000);
    EXPECT_LT(BriefLzEncode(text.data(), text.size()).size(), text.size() / 3);
    const Bytes zeros(1 << 20, 0);
    EXPECT_LT(BriefLzEncode(zeros.data(), zeros.size()).size(), 200u);

    // 17 distinct bytes: a bare first byte, then 16 literals filling exactly
    // one tag word; an 18th literal needs a second tag word.
    Bytes distinct;
    for (int i = 0; i < 18; ++i)
        distinct.push_back(static_cast<std::uint8_t>(i * 13));
    EXPECT_EQ(BriefLzEncode(distinct.data(), 17).size(), 1u + 2 + 16);
    EXPECT_EQ(BriefLzEncode(distinct.data(), 18).size(), 1u + 2 + 16 + 2 + 1);
}

TEST(BriefLzEncode, SameInputSameBytes)
{
    const Bytes data = ImageLike(300, 200);
    EXPECT_EQ(BriefLzEncode(data.data(), data.size()), BriefLzEncode(data.data(), data.size()));
}

// Runs of one byte, copies of earlier stretches and fresh bytes, in small
// pieces; a piece that would make any 4 bytes appear more than 40 times is
// left out, so every earlier position stays within the hash chains' reach.
Bytes Patchwork(std::uint64_t seed, std::size_t size)
{
    auto next = [&seed](std::size_t below) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::size_t>(seed >> 33) % below;
    };
    Bytes out;
    std::map<std::uint32_t, int> seen;
    while (out.size() < size) {
        const std::size_t before = out.size();
        const std::size_t kind = next(3);
        if (kind == 0) {
            out.insert(out.end(), 1 + next(20), static_cast<std::uint8_t>('a' + next(6)));
        } else if (kind == 1 && before > 8) {
            // Byte by byte, so a copy may run on into itself.
            const std::size_t from = next(before);
            for (std::size_t i = 0, n = 4 + next(40); i < n; ++i)
                out.push_back(out[from + i]);
        } else {
            for (std::size_t i = 0, n = 1 + next(8); i < n; ++i)
                out.push_back(static_cast<std::uint8_t>('a' + next(8)));
        }
        std::map<std::uint32_t, int> more = seen;
        bool within = true;
        for (std::size_t at = before < 3 ? 0 : before - 3; at + 4 <= out.size(); ++at) {
            std::uint32_t four = 0;
            std::memcpy(&four, out.data() + at, 4);
            within = within && ++more[four] <= 40;
        }
        if (within)
            seen.swap(more);
        else
            out.resize(before);
    }
    out.resize(size);
    return out;
}

std::size_t GammaBits(std::size_t value)
{
    return 2 * (static_cast<std::size_t>(std::bit_width(value)) - 1);
}

// The bits a block's tokens take after its bare first byte, read as the
// decoder reads them; 0 if the tokens do not make up exactly size bytes.
std::size_t TokenBits(const Bytes& block, std::size_t size)
{
    std::size_t in = 1, bits = 0, made = 1;
    unsigned tag = 0, left = 0;
    auto bit = [&]() -> unsigned {
        if (left == 0) {
            tag = block.at(in) | block.at(in + 1) << 8;
            in += 2;
            left = 16;
        }
        ++bits;
        return tag >> --left & 1u;
    };
    auto gamma = [&] {
        std::size_t value = 1;
        do
            value = value << 1 | bit();
        while (bit());
        return value;
    };
    while (made < size) {
        if (bit() == 0) {
            made += 1;
        } else {
            made += gamma() + 2;
            gamma();
        }
        bits += 8; // the literal or the offset's low byte
        in += 1;
    }
    return made == size && in <= block.size() ? bits : 0;
}

// The fewest bits any sequence of tokens could spell data in after its first
// byte, every length at every earlier position tried: 9 for a literal; for
// a match, a tag bit, the gamma codes of length - 2 and of the offset's high
// part + 2, and the offset's low byte.
std::size_t FewestBits(const Bytes& data)
{
    const std::size_t n = data.size();
    std::vector<std::size_t> fewest(n + 1, std::numeric_limits<std::size_t>::max());
    fewest[1] = 0;
    for (std::size_t at = 1; at < n; ++at) {
        fewest[at + 1] = std::min(fewest[at + 1], fewest[at] + 9);
        for (std::size_t from = 0; from < at; ++from) {
            const std::size_t offsetBits = GammaBits(((at - from - 1) >> 8) + 2) + 8;
            for (std::size_t length = 1; at + length <= n && data[from + length - 1] == data[at + length - 1];
                 ++length) {
                if (length >= 4)
                    fewest[at + length] =
                        std::min(fewest[at + length], fewest[at] + 1 + GammaBits(length - 2) + offsetBits);
            }
        }
    }
    return fewest[n];
}

TEST(BriefLzEncode, SmallBlocksTakeTheFewestBitsAnyParseCould)
{
    // Shorter than a match the encoder takes without weighing others, and
    // with every earlier position within the chains' reach, a block's parse
    // weighs every match there is: it is as short as the brute-force best.
    // One thread encodes them all, each block after the others.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Bytes data = Patchwork(seed, 100 + seed * 6 % 380);
        const Bytes block = BriefLzEncode(data.data(), data.size());
        Bytes out(data.size());
        ASSERT_TRUE(BriefLzDecode(block.data(), block.size(), out.data(), out.size()).Ok);
        ASSERT_EQ(out, data);
        EXPECT_EQ(TokenBits(block, data.size()), FewestBits(data));
    }
}

TEST(BriefLzDecode, MultiBlockEntryDecodesBlockAfterBlock)
{
    Bytes data = Text(PackBlockSize * 2 + 12345);
    const Bytes more = ImageLike(100, 100);
    data.insert(data.begin() + PackBlockSize - 100, more.begin(), more.end());
    const Bytes stream = PackEntryData(data);
    ASSERT_LT(stream.size(), data.size());
    ASSERT_EQ(std::memcmp(stream.data(), "1zlb", 4), 0);

    Bytes out(data.size());
    std::size_t in = 24, blocks = 0;
    for (std::size_t at = 0; at < data.size(); at += PackBlockSize, ++blocks) {
        const std::size_t length = std::min<std::size_t>(PackBlockSize, data.size() - at);
        const DecodeResult result = BriefLzDecode(stream.data() + in, stream.size() - in, out.data() + at, length);
        ASSERT_TRUE(result.Ok) << "block " << blocks;
        in += result.Consumed;
    }
    EXPECT_EQ(blocks, 3u);
    EXPECT_EQ(in, stream.size());
    EXPECT_EQ(out, data);
}

// Control bits written the way the decoder reads them, for hand-made streams.
class HandStream {
public:
    HandStream& Byte(std::uint8_t b)
    {
        Out.push_back(b);
        return *this;
    }
    HandStream& Bits(const std::string& bits)
    {
        for (char c : bits) {
            if (Left == 0) {
                At = Out.size();
                Out.insert(Out.end(), {0, 0});
                Left = 16;
            }
            --Left;
            if (c == '1') {
                Out[At + (Left >= 8 ? 1 : 0)] |= static_cast<std::uint8_t>(1u << (Left % 8));
            }
        }
        return *this;
    }
    Bytes Out;

private:
    std::size_t At = 0;
    int Left = 0;
};

struct Damage {
    const char* Name;
    Bytes Stream;
    std::size_t Size;
    bool Ok;
    std::string Expected;
};

class BriefLzDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(BriefLzDamage, IsRefusedWithoutTouchingOutsideTheBuffers)
{
    const Damage& c = GetParam();
    // Exact-size heap copies, so the sanitizers see any step outside.
    Bytes src(c.Stream);
    auto out = std::make_unique<std::uint8_t[]>(c.Size);
    const DecodeResult result = BriefLzDecode(src.data(), src.size(), out.get(), c.Size);
    EXPECT_EQ(result.Ok, c.Ok);
    if (c.Ok) {
        EXPECT_EQ(result.Consumed, src.size());
        EXPECT_EQ(std::string(out.get(), out.get() + c.Size), c.Expected);
    }
}

// 70 data bits whose value wraps to 2 in 64 bits: a length of 4 to a decoder
// that lets the gamma code overflow.
std::string WrappingGamma()
{
    std::string bits;
    for (int i = 0; i < 70; ++i) {
        bits += i == 68 ? '1' : '0';
        bits += i < 69 ? '1' : '0';
    }
    return bits;
}

INSTANTIATE_TEST_SUITE_P(
    HandMade, BriefLzDamage,
    ::testing::Values(
        // 'a', literal 'b', match of 4 at offset 1.
        Damage{"MatchFits", {0x61, 0x00, 0x40, 0x62, 0x00}, 6, true, "abbbbb"},
        Damage{"MatchPastTheEnd", {0x61, 0x00, 0x40, 0x62, 0x00}, 5, false, ""},
        // 'a', match of 4 at offset 1 or 2.
        Damage{"MatchAtTheStart", {0x61, 0x00, 0x80, 0x00}, 5, true, "aaaaa"},
        Damage{"MatchBeforeTheStart", {0x61, 0x00, 0x80, 0x01}, 5, false, ""},
        Damage{"EndsInATagWord", {0x61, 0x00}, 2, false, ""},
        Damage{"EndsBeforeALiteral", {0x61, 0x00, 0x00}, 2, false, ""},
        Damage{"EndsBeforeAnOffsetByte", {0x61, 0x00, 0x80}, 5, false, ""},
        Damage{"EndsInsideAGammaCode", {0x61, 0xFF, 0xFF}, 5, false, ""}, Damage{"NoInputAtAll", {}, 1, false, ""},
        Damage{"NothingToDecode", {}, 0, true, ""},
        Damage{"GammaOverflow", HandStream().Byte('a').Bits("1" + WrappingGamma() + "00").Byte(0).Out, 5, false, ""},
        Damage{"EndlessGamma", Bytes(4000, 0xFF), 64, false, ""}),
    [](const ::testing::TestParamInfo<Damage>& tc) { return std::string(tc.param.Name); });

TEST(BriefLzDecode, HandStreamMatchesTheHandMadeBytes)
{
    // The helper above lays bits out exactly like the raw bytes of the table.
    EXPECT_EQ(HandStream().Byte('a').Bits("01").Byte('b').Bits("0000").Byte(0).Out,
              (Bytes{0x61, 0x00, 0x40, 0x62, 0x00}));
}

} // namespace
} // namespace glimmer::testing
