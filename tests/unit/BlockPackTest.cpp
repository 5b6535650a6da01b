// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Block pack reader on hand-built packs: both versions, stored and
// compressed entries, and the ways a pack can be cut short or damaged.

#include "packs/BlockPack.h"
#include "BriefLzEncoder.h"
#include "PackWriter.h"
#include "posix/PackFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace glimmer::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

void PutU64(Bytes& out, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A pack assembled field by field, so the reader is checked against the
// format rather than against our writer.
class HandPack {
public:
    explicit HandPack(int version = 2, const std::string& magic = "") : Version(version)
    {
        const std::string m = magic.empty() ? std::to_string(version) + "zlp" : magic;
        Out.insert(Out.end(), m.begin(), m.end());
    }
    HandPack& Entry(const std::string& name, std::uint64_t unpacked, const Bytes& data, std::int16_t nameLength = -2)
    {
        PutU64(Out, unpacked);
        PutU64(Out, data.size());
        const auto length =
            static_cast<std::uint16_t>(nameLength == -2 ? static_cast<std::int16_t>(name.size()) : nameLength);
        Out.push_back(static_cast<std::uint8_t>(length & 0xFF));
        Out.push_back(static_cast<std::uint8_t>(length >> 8));
        if (Version == 1)
            Out.insert(Out.end(), {9, 9, 9, 9, 9, 9}); // reserved, ignored
        Out.insert(Out.end(), name.begin(), name.end());
        Out.insert(Out.end(), data.begin(), data.end());
        return *this;
    }
    HandPack& Stored(const std::string& name, const std::string& text) { return Entry(name, text.size(), Of(text)); }
    HandPack& Raw(const Bytes& bytes)
    {
        Out.insert(Out.end(), bytes.begin(), bytes.end());
        return *this;
    }
    int Version;
    Bytes Out;
};

// A "1zlb" stream of blocks of blockSize, with header fields open to tampering.
Bytes Stream(const std::string& text, std::int64_t blockSize, std::optional<std::int64_t> claimedSize = {},
             const std::string& magic = "1zlb")
{
    Bytes out = Of(magic);
    out.insert(out.end(), 4, 0);
    PutU64(out, static_cast<std::uint64_t>(claimedSize.value_or(static_cast<std::int64_t>(text.size()))));
    PutU64(out, static_cast<std::uint64_t>(blockSize));
    for (std::size_t at = 0; blockSize > 0 && at < text.size(); at += static_cast<std::size_t>(blockSize)) {
        const std::size_t length = std::min(text.size() - at, static_cast<std::size_t>(blockSize));
        const Bytes block = BriefLzEncode(reinterpret_cast<const std::uint8_t*>(text.data()) + at, length);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

std::optional<BlockPack> FromMemory(const Bytes& pack)
{
    auto readAt = [pack](std::uint64_t offset, std::uint8_t* buffer, std::size_t size) -> std::size_t {
        if (offset >= pack.size())
            return 0;
        const std::size_t n = std::min<std::size_t>(size, pack.size() - offset);
        std::memcpy(buffer, pack.data() + offset, n);
        return n;
    };
    return BlockPack::Open(readAt, pack.size());
}

const std::string Poem = "snow on snow on snow, the cards lie still; snow on snow on snow";

struct Lookup {
    const char* Name;
    Bytes Pack;
    std::string Entry;
    std::int64_t Capacity;
    std::int64_t Result;  // -1 or the unpacked size
    std::string Expected; // the unpacked bytes when found
};

class BlockPackLookup : public ::testing::TestWithParam<Lookup> {};

TEST_P(BlockPackLookup, UnpacksOrRefuses)
{
    const Lookup& c = GetParam();
    auto pack = FromMemory(c.Pack);
    ASSERT_TRUE(pack);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(c.Capacity) + 1, 0);
    EXPECT_EQ(pack->UnpackToMemory(buffer.data(), c.Capacity, c.Entry), c.Result);
    if (c.Result >= 0) {
        EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + c.Result), c.Expected);
    }
}

Bytes Damaged()
{
    Bytes stream = Stream(Poem, 16);
    stream[26] ^= 0x5A; // inside the first block
    return stream;
}

INSTANTIATE_TEST_SUITE_P(
    Packs, BlockPackLookup,
    ::testing::Values(
        Lookup{"Version1Stored", HandPack(1).Stored("a.txt", "alpha").Stored("b.txt", "beta").Out, "b.txt", 100, 4,
               "beta"},
        Lookup{"Version2Stored", HandPack(2).Stored("a.txt", "alpha").Stored("b.txt", "beta").Out, "b.txt", 100, 4,
               "beta"},
        Lookup{"Version1Compressed", HandPack(1).Entry("poem", Poem.size(), Stream(Poem, 1 << 20)).Out, "poem", 100,
               static_cast<std::int64_t>(Poem.size()), Poem},
        Lookup{"ManyBlocksBackToBack", HandPack().Entry("poem", Poem.size(), Stream(Poem, 7)).Out, "poem", 100,
               static_cast<std::int64_t>(Poem.size()), Poem},
        Lookup{"EmptyEntry", HandPack().Stored("none", "").Out, "none", 0, 0, ""},
        Lookup{"NamesDifferOnlyInCase", HandPack().Stored("Card.png", "upper").Stored("card.png", "lower").Out,
               "card.png", 100, 5, "lower"},
        Lookup{"CaseMustMatch", HandPack().Stored("Card.png", "upper").Out, "CARD.PNG", 100, -1, ""},
        Lookup{"FirstOfTwoNamesWins", HandPack().Stored("x", "first").Stored("x", "second!").Out, "x", 100, 5,
               "first"},
        Lookup{"Missing", HandPack().Stored("x", "1").Out, "y", 100, -1, ""},
        Lookup{"FitsExactly", HandPack().Stored("x", "12345").Out, "x", 5, 5, "12345"},
        Lookup{"LargerThanTheBuffer", HandPack().Stored("x", "12345").Out, "x", 4, -1, ""},
        Lookup{"CompressedLargerThanTheBuffer", HandPack().Entry("p", Poem.size(), Stream(Poem, 16)).Out, "p",
               static_cast<std::int64_t>(Poem.size()) - 1, -1, ""},
        Lookup{"DamagedBlock", HandPack().Entry("p", Poem.size(), Damaged()).Out, "p", 100, -1, ""},
        Lookup{"StreamMagicWrong", HandPack().Entry("p", Poem.size(), Stream(Poem, 16, {}, "1zlx")).Out, "p", 100,
               -1, ""},
        Lookup{"StreamSizeDisagrees",
               HandPack().Entry("p", Poem.size(), Stream(Poem, 16, static_cast<std::int64_t>(Poem.size()) - 1)).Out,
               "p", 100, -1, ""},
        Lookup{"StreamSizeNegative", HandPack().Entry("p", Poem.size(), Stream(Poem, 16, -5)).Out, "p", 100, -1, ""},
        Lookup{"BlockSizeZero", HandPack().Entry("p", Poem.size(), Stream(Poem, 0)).Out, "p", 100, -1, ""},
        Lookup{"BlockSizeNegative", HandPack().Entry("p", Poem.size(), Stream(Poem, -16)).Out, "p", 100, -1, ""},
        Lookup{"StreamShorterThanItsHeader", HandPack().Entry("p", 40, Of("1zlb")).Out, "p", 100, -1, ""},
        Lookup{"LastBlockCutShort",
               [] {
                   Bytes s = Stream(Poem, 16);
                   s.pop_back();
                   return HandPack().Entry("p", Poem.size(), s).Out;
               }(),
               "p", 100, -1, ""},
        // A spare tag word after the last block, as some encoders close a stream.
        Lookup{"SpareTagWordAfterTheLastBlock",
               [] {
                   Bytes s = Stream(Poem, 16);
                   s.insert(s.end(), {0x00, 0x80});
                   return HandPack().Entry("p", Poem.size(), s).Out;
               }(),
               "p", 100, static_cast<std::int64_t>(Poem.size()), Poem},
        Lookup{"SpareBytesInVersion1BeforeTheNextEntry",
               [] {
                   Bytes s = Stream(Poem, 1 << 20);
                   s.insert(s.end(), {0xFF, 0xFF, 0x12});
                   return HandPack(1).Entry("p", Poem.size(), s).Stored("next", "after").Out;
               }(),
               "next", 100, 5, "after"},
        Lookup{"SpareBytesDoNotHideADamagedBlock",
               [] {
                   Bytes s = Damaged();
                   s.insert(s.end(), {0x00, 0x00});
                   return HandPack().Entry("p", Poem.size(), s).Out;
               }(),
               "p", 100, -1, ""},
        Lookup{"SpareBytesDoNotHideASizeThatDisagrees",
               [] {
                   Bytes s = Stream(Poem, 16, static_cast<std::int64_t>(Poem.size()) + 2);
                   s.insert(s.end(), {0x00, 0x00});
                   return HandPack().Entry("p", Poem.size(), s).Out;
               }(),
               "p", 100, -1, ""},
        Lookup{"HugeClaimedSize", HandPack().Entry("p", ~0ull, Stream(Poem, 16)).Out, "p", 100, -1, ""}),
    [](const ::testing::TestParamInfo<Lookup>& tc) { return std::string(tc.param.Name); });

std::vector<std::string> Names(BlockPack& pack)
{
    std::vector<std::string> names;
    for (const auto& entry : pack.Entries())
        names.push_back(entry.Name);
    return names;
}

// A version 2 entry header followed by the name, with any sizes.
Bytes Header(std::uint64_t unpacked, std::uint64_t stored, std::int16_t nameLength, const std::string& name)
{
    Bytes out;
    PutU64(out, unpacked);
    PutU64(out, stored);
    out.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(nameLength) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(nameLength) >> 8));
    out.insert(out.end(), name.begin(), name.end());
    return out;
}

TEST(BlockPackWalk, StopsAtTheFirstEntryThatCannotBeReadWhole)
{
    struct Case {
        const char* Name;
        Bytes Tail;
    };
    const Case cases[] = {
        {"HeaderCutShort", {1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"NameCutShort", Header(1, 0, 5, "thr")},
        {"NegativeNameLength", Header(1, 1, -1, "x")},
        {"DataPastTheEnd",
         [] {
             Bytes b = Header(200, 200, 3, "big");
             b.insert(b.end(), 10, 7);
             return b;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto reader = FromMemory(HandPack().Stored("one", "1").Stored("two", "22").Raw(c.Tail).Out);
        ASSERT_TRUE(reader);
        EXPECT_EQ(Names(*reader), (std::vector<std::string>{"one", "two"}));
        std::uint8_t buffer[8] = {};
        EXPECT_EQ(reader->UnpackToMemory(buffer, 8, "two"), 2);
        EXPECT_EQ(reader->UnpackToMemory(buffer, 8, "x"), -1);
    }
}

TEST(BlockPackOpen, KnowsItsMagic)
{
    EXPECT_EQ(FromMemory(HandPack(1).Out)->Version(), 1);
    EXPECT_EQ(FromMemory(HandPack(2).Out)->Version(), 2);
    EXPECT_TRUE(FromMemory(HandPack(2).Out)->Entries().empty());
    for (const char* magic : {"3zlp", "1zlP", "PK\3\4", "zlp2", "1zl"})
        EXPECT_FALSE(FromMemory(HandPack(2, magic).Out)) << magic;
    EXPECT_FALSE(OpenPackFile("/nonexistent/pack.zelk"));
    EXPECT_FALSE(OpenPackFile("/tmp")) << "a directory is no pack";
}

TEST(BlockPackWriter, PacksReadBackInBothVersions)
{
    Bytes big(2 * PackBlockSize + 17);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<std::uint8_t>((i / 3000) ^ (i % 251 < 40 ? i : 0));
    Bytes noise(5000);
    std::uint32_t seed = 1;
    for (auto& b : noise) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(seed >> 23);
    }
    const std::vector<PackInput> inputs = {{"big.bin", big}, {"noise.bin", noise}, {"empty", {}}, {"tiny", Of("ab")}};
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        Bytes packed;
        std::string error;
        ASSERT_TRUE(BuildPack(inputs, version, packed, error)) << error;
        auto pack = FromMemory(packed);
        ASSERT_TRUE(pack);
        EXPECT_EQ(pack->Version(), version);
        const auto& entries = pack->Entries();
        ASSERT_EQ(entries.size(), 4u);
        EXPECT_LT(entries[0].StoredSize, entries[0].UnpackedSize) << "compressed";
        EXPECT_EQ(entries[1].StoredSize, entries[1].UnpackedSize) << "noise is stored";
        EXPECT_EQ(entries[3].StoredSize, entries[3].UnpackedSize) << "too small to gain";
        for (const PackInput& input : inputs) {
            Bytes out(input.Data.size() + 1);
            ASSERT_EQ(pack->UnpackToMemory(out.data(), static_cast<std::int64_t>(out.size()), input.Name),
                      static_cast<std::int64_t>(input.Data.size()))
                << input.Name;
            out.pop_back();
            EXPECT_EQ(out, input.Data) << input.Name;
            // Streaming gives the same bytes.
            Bytes streamed;
            EXPECT_TRUE(pack->UnpackTo(*pack->Find(input.Name), [&](const std::uint8_t* p, std::size_t n) {
                streamed.insert(streamed.end(), p, p + n);
                return true;
            }));
            EXPECT_EQ(streamed, input.Data) << input.Name;
        }
    }
}

TEST(BlockPackWriter, RefusesNamesThatDoNotFitTheHeader)
{
    Bytes packed;
    std::string error;
    EXPECT_FALSE(BuildPack({{std::string(40000, 'n'), Of("x")}}, 2, packed, error));
    EXPECT_NE(error.find("32767"), std::string::npos);
    EXPECT_FALSE(BuildPack({{"", Of("x")}}, 2, packed, error));
}

} // namespace
} // namespace glimmer::testing
