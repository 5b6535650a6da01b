// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed order of the languages: 65599 hash over UTF-16, 512 buckets.

#include "state/LanguageTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace glimmer::testing {
namespace {

// The rule written out plainly over UTF-16 units the compiler encoded for us,
// in 64-bit arithmetic reduced by hand, to check the real one against.
std::uint32_t ReferenceBucket(const std::u16string& units)
{
    std::int64_t h = 0;
    for (char16_t unit : units) {
        const std::int64_t u = unit >= 0x8000 ? std::int64_t{unit} - 0x10000 : std::int64_t{unit};
        h = ((h * 65599 + u) % 0x100000000 + 0x100000000) % 0x100000000;
    }
    return static_cast<std::uint32_t>(h % 512);
}

TEST(LanguageBucket, KnownNames)
{
    // "en" by hand: h = 'e' = 101, then 101 * 65599 + 'n' (110) = 6625609;
    // 6625609 = 12940 * 512 + 329.
    const struct {
        const char* name;
        std::uint32_t bucket;
    } cases[] = {
        {"", 0},
        {"en", 329},
        {"English", 112},
        {"Fran\xC3\xA7"
         "ais",
         381}, // Français
        {"\xC4\x8C"
         "e\xC5\xA1tina",
         304},                                         // Čeština
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 471}, // 日本語
        // U+1F600: D83D DE00, both negative as signed units. (Signed or not
        // cannot change a bucket: the two differ by 65536, a multiple of 512.)
        {"\xF0\x9F\x98\x80", 259},
        {"a\xF0\x9F\x98\x80", 228},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageBucket(c.name), c.bucket) << c.name;
}

TEST(LanguageBucket, AgreesWithTheRuleOverUtf16)
{
    const struct {
        const char* utf8;
        std::u16string utf16;
    } cases[] = {
        {"Deutsch", u"Deutsch"},
        {"Espa\xC3\xB1ol", u"Espa\u00F1ol"},
        {"\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", u"\u0420\u0443\u0441\u0441\u043A\u0438\u0439"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"x\xF0\x90\x80\x80y", u"x\U00010000y"},
        // Bytes that are not UTF-8 count as U+FFFD each.
        {"\xFF", u"\uFFFD"},
        {"a\xC3", u"a\uFFFD"},                             // cut short
        {"\xC3(", u"\uFFFD("},                             // continuation missing
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // a surrogate encoded
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
        {"\x80z", u"\uFFFDz"},                             // stray continuation
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageBucket(c.utf8), ReferenceBucket(c.utf16)) << c.utf8;
}

std::vector<std::string> NamesInOrder(const std::vector<std::string>& created)
{
    LanguageHashTable table;
    for (const std::string& name : created)
        table.FindOrCreate(name).Code = "code of " + name;
    std::vector<std::string> names;
    for (const LanguageRecord* record : table.InOrder()) {
        EXPECT_EQ(record->Code, "code of " + record->Name);
        names.push_back(record->Name);
    }
    return names;
}

TEST(LanguageHashTable, OrderIsByBucketThenNewestFirst)
{
    const std::string Cestina = "\xC4\x8C"
                                "e\xC5\xA1tina";
    const std::string Francais = "Fran\xC3\xA7"
                                 "ais";
    // Suomi and Dansk share bucket 201; English 112, Čeština 304, Français 381.
    ASSERT_EQ(LanguageBucket("Suomi"), 201u);
    ASSERT_EQ(LanguageBucket("Dansk"), 201u);
    EXPECT_EQ(NamesInOrder({Francais, "Dansk", Cestina, "English", "Suomi"}),
              (std::vector<std::string>{"English", "Suomi", "Dansk", Cestina, Francais}));
    EXPECT_EQ(NamesInOrder({"Suomi", "English", Cestina, "Dansk", Francais}),
              (std::vector<std::string>{"English", "Dansk", "Suomi", Cestina, Francais}));
}

TEST(LanguageHashTable, FindsByExactName)
{
    LanguageHashTable table;
    LanguageRecord& first = table.FindOrCreate("English");
    EXPECT_EQ(first.Name, "English");
    EXPECT_EQ(first.Code, "");
    first.Code = "en_GB";
    EXPECT_EQ(table.FindOrCreate("English").Code, "en_GB");
    EXPECT_EQ(table.Size(), 1u);
    // Names compare with case: another record.
    EXPECT_EQ(table.FindOrCreate("english").Code, "");
    EXPECT_EQ(table.FindOrCreate("").Name, "");
    EXPECT_EQ(table.Size(), 3u);
    EXPECT_EQ(table.InOrder().size(), 3u);
}

} // namespace
} // namespace glimmer::testing
