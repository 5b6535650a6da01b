// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every shipped language file: well formed, complete, and free of keys the game
// would never look up (a misspelt key silently leaves a blank on screen).

#include "support/LanguageFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace glimmer::testing {
namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(const std::string& bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
        if (length == 0 || i + length > bytes.size())
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3Fu);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

TEST(Utf8Check, AcceptsGoodTextAndRejectsDamagedBytes)
{
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"Plain", true},
        {"Fran\xC3\xA7"
         "ais \xC4\x8C"
         "e\xC5\xA1tina \xE2\x80\x99 \xF0\x9F\x83\x8F",
         true},
        {"Fran\xE7"
         "ais",
         false},                     // ISO-8859-1 byte
        {"\xC3", false},             // cut short
        {"\xC0\xAF", false},         // overlong "/"
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // past U+10FFFF
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(LanguageDirectory, HoldsEnglishAndElevenOtherLanguages)
{
    const std::vector<std::string> codes = LanguageCodes();
    ASSERT_FALSE(codes.empty()) << "no *.language file in " << LanguageDirectory();
    EXPECT_GE(codes.size(), 12u);
    EXPECT_NE(std::find(codes.begin(), codes.end(), "en_GB"), codes.end());
    for (const std::string& code : codes)
        EXPECT_TRUE(std::regex_match(code, std::regex("[a-z]{2}_[A-Z]{2}"))) << code;
}

// The keys come from the game's sources; each must have a known place, so that
// its text is measured against the room it really has.
TEST(GameTextKeys, AreTheGamesOwnAndEachHasAPlace)
{
    const std::vector<std::string>& keys = GameTextKeys();
    ASSERT_FALSE(keys.empty()) << "no key found in " << SourceDirectory();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "tMenuSTART"), keys.end());
    for (const std::string& key : keys)
        EXPECT_TRUE(TextPlaces().count(key)) << "the game looks up " << key << ", drawn nowhere the tests know";
    for (const auto& [key, kind] : TextPlaces())
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key << " is never looked up by the game";
}

// Two files with the same name would collapse into one row of the language list.
TEST(LanguageDirectory, EveryLanguageHasItsOwnName)
{
    std::map<std::string, std::string> codeOfName;
    for (const std::string& code : LanguageCodes()) {
        const LanguageFileContents file = ReadLanguageFile(code);
        ASSERT_TRUE(file.Opened) << code;
        const std::string& name = file.Header[0];
        auto [place, fresh] = codeOfName.emplace(name, code);
        EXPECT_TRUE(fresh) << code << " and " << place->second << " are both named " << name;
    }
}

class LanguageFile : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        file_ = ReadLanguageFile(GetParam());
        ASSERT_TRUE(file_.Opened) << "prefs_open failed on " << GetParam();
    }
    LanguageFileContents file_;
};

TEST_P(LanguageFile, IsUtf8WithByteOrderMark)
{
    ASSERT_GT(file_.Bytes.size(), 3u);
    EXPECT_EQ(file_.Bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_TRUE(IsValidUtf8(file_.Bytes.substr(3)));
}

// Lines the reader would not load as texts: stray lines without "=" and
// entries above the first group header.
TEST_P(LanguageFile, HasOnlyCommentsGroupsAndEntriesUnderAGroup)
{
    bool inGroup = false;
    for (const PrefsNode& node : file_.Nodes) {
        EXPECT_NE(node.Kind, PrefsNodeKind::Other) << "stray line: " << node.Text;
        if (node.Kind == PrefsNodeKind::Group)
            inGroup = true;
        if (node.Kind == PrefsNodeKind::Entry) {
            EXPECT_TRUE(inGroup) << node.Text << " stands above every group header";
        }
    }
}

TEST_P(LanguageFile, HeaderGroupNamesTheLanguage)
{
    for (std::size_t i = 0; i < HeaderKeys().size(); ++i)
        EXPECT_FALSE(file_.Header[i].empty()) << HeaderKeys()[i] << " missing or empty";
    EXPECT_EQ(file_.Header[3], "Glimmerdeck team");
    EXPECT_EQ(file_.Header[5], "Glimmerdeck");
    // The identifier is the code as a language tag; a file copied from another
    // language and not updated shows here.
    std::string tag = GetParam();
    tag[2] = '-';
    EXPECT_EQ(file_.Header[4], tag);
}

TEST_P(LanguageFile, EveryGameTextIsThereOnceAndNotEmpty)
{
    std::map<std::string, int> seen;
    std::map<std::string, std::string> text;
    for (const auto& [key, value] : file_.Entries) {
        ++seen[key];
        text[key] = value;
    }
    for (const std::string& key : GameTextKeys()) {
        EXPECT_EQ(seen[key], 1) << key;
        EXPECT_FALSE(text[key].empty()) << key << " has no text";
    }
}

// The game looks texts up by exact key, so a key in another case is as lost as
// a misspelt one.
TEST_P(LanguageFile, HasNoKeyTheGameDoesNotKnow)
{
    std::set<std::string> known(HeaderKeys().begin(), HeaderKeys().end());
    known.insert(GameTextKeys().begin(), GameTextKeys().end());
    for (const auto& [key, value] : file_.Entries)
        EXPECT_TRUE(known.count(key)) << "unknown key " << key << " = " << value;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageFile, ::testing::ValuesIn(LanguageCodes()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

} // namespace
} // namespace glimmer::testing
