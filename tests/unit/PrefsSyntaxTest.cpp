// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The preference file syntax alone: bytes to nodes, nodes to bytes, numbers.

#include "config/PrefsSyntax.h"
#include "support/DefaultPrefsFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace glimmer::testing {
namespace {

using K = PrefsNodeKind;

PrefsNode Comment(std::string text)
{
    return {K::Comment, std::move(text), {}};
}
PrefsNode Group(std::string name)
{
    return {K::Group, std::move(name), {}};
}
PrefsNode Entry(std::string key, std::string value)
{
    return {K::Entry, std::move(key), std::move(value)};
}
PrefsNode Other(std::string text)
{
    return {K::Other, std::move(text), {}};
}

struct ParseCase {
    const char* what;
    std::string bytes;
    PrefsDocument nodes;
};

TEST(PrefsSyntax, ParsesLinesIntoNodes)
{
    using namespace std::string_literals;
    const ParseCase cases[] = {
        {"empty file", "", {}},
        {"BOM alone on its line", "\xEF\xBB\xBF\n[Settings]\n", {Group("Settings")}},
        {"BOM and nothing else", "\xEF\xBB\xBF", {}},
        {"two bytes of a BOM are ISO-8859-1", "\xEF\xBB", {Other("\xC3\xAF\xC2\xBB")}},
        {"ISO-8859-1 byte becomes UTF-8", "k = caf\xE9\n", {Entry("k", "caf\xC3\xA9")}},
        {"UTF-8 after a BOM is kept", "\xEF\xBB\xBFk = caf\xC3\xA9", {Entry("k", "caf\xC3\xA9")}},
        {"blanks around = removed", "ScreenMode   =  \t 800x600 \t  \n", {Entry("ScreenMode", "800x600")}},
        {"further = belong to the value", "k = a=b = c", {Entry("k", "a=b = c")}},
        {"empty key and empty value", "=\n", {Entry("", "")}},
        {"leading blanks ignored", " \t [G]\n\t ;c\n  k=v", {Group("G"), Comment("c"), Entry("k", "v")}},
        {"comment without a space", ";text", {Comment("text")}},
        {"comment drops one space only", ";  two", {Comment(" two")}},
        {"comment keeps = and [", "; a = [b]", {Comment("a = [b]")}},
        {"header text after ] ignored", "[Settings] tail = 1", {Group("Settings")}},
        {"header without ]", "[Settings\nk=v", {Group("Settings"), Entry("k", "v")}},
        {"empty header", "[]", {Group("")}},
        {"CR line ends", "[G]\rk = v\r\rj = w\r", {Group("G"), Entry("k", "v"), Entry("j", "w")}},
        {"mixed and repeated line ends", "\n\r\n\r[G]\r\n\n k=v\n\n", {Group("G"), Entry("k", "v")}},
        {"blank-only lines skipped", "[G]\n \t \nk=v", {Group("G"), Entry("k", "v")}},
        {"line without = kept as other", "[G]\n  junk line \nk=v", {Group("G"), Other("junk line "), Entry("k", "v")}},
        {"NUL bytes are just bytes", "k = a\0b"s, {Entry("k", "a\0b"s)}},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(prefs_parse(c.bytes), c.nodes) << c.what;
}

TEST(PrefsSyntax, SerialisesEachNodeOnItsOwnLine)
{
    const PrefsDocument document = {Comment("Glimmerdeck 1.0 Preferences"), Group("Settings"),
                                    Entry("Language", "en_GB"), Other("odd line"), Entry("Music", "1")};
    EXPECT_EQ(prefs_serialise(document), "\xEF\xBB\xBF\n"
                                         "; Glimmerdeck 1.0 Preferences\n"
                                         "[Settings]\n"
                                         "Language = en_GB\n"
                                         "odd line\n"
                                         "Music = 1\n");
    EXPECT_EQ(prefs_serialise({}), "\xEF\xBB\xBF\n");
}

TEST(PrefsSyntax, WritesBackAsUtf8WithBomAndNormalisedLines)
{
    const std::string before = "[Settings]\r;no space\rLanguage=caf\xE9\r  Music   =0  \r";
    EXPECT_EQ(prefs_serialise(prefs_parse(before)), "\xEF\xBB\xBF\n"
                                                    "[Settings]\n"
                                                    "; no space\n"
                                                    "Language = caf\xC3\xA9\n"
                                                    "Music = 0\n");
}

TEST(PrefsSyntax, GameFileSurvivesParseAndSerialiseByteForByte)
{
    const std::string file = DefaultPrefsFile;
    EXPECT_EQ(prefs_serialise(prefs_parse(file)), file);
}

TEST(PrefsSyntax, NamesCompareIgnoringAsciiCaseOnly)
{
    EXPECT_TRUE(prefs_same_name("Settings", "sETTINGS"));
    EXPECT_TRUE(prefs_same_name("", ""));
    EXPECT_FALSE(prefs_same_name("Music", "Musi"));
    EXPECT_FALSE(prefs_same_name("Music", "Music "));
    // É and é differ: only ASCII letters fold.
    EXPECT_FALSE(prefs_same_name("\xC3\x89", "\xC3\xA9"));
    // '@' and '`' sit next to 'A' and 'a' without being letters.
    EXPECT_FALSE(prefs_same_name("@", "`"));
}

TEST(PrefsSyntax, ReadsIntegersAsC)
{
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"0", 0},
        {"1", 1},
        {"007", 7},
        {"-5", -5},
        {"+7", 7},
        {"12abc", 12},
        {"1e5", 1},
        {"0x10", 0},
        {"3.9", 3},
        {"on", 0},
        {"", 0},
        {"-", 0},
        {"- 5", 0},
        {"+-5", 0},
        {" \t\v\f\r\n42", 42},
        {"2147483647", Max},
        {"-2147483648", Min},
        // Past the range the value sticks at its end instead of wrapping round.
        {"2147483648", Max},
        {"-2147483649", Min},
        {"4294967297", Max},
        {"99999999999999999999999999", Max},
        {"-99999999999999999999999999", Min},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prefs_parse_int(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
} // namespace glimmer::testing
