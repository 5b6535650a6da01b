// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every language fits the sprite it is drawn into, measured as the
// game draws it: pango and cairo at 96 dpi with the face that "Arial Black"
// resolves to. Texts wider than their sprite are cut off on screen, and a
// question taller than its box ends in an ellipsis.

#include "support/LanguageFiles.h"

#include "presentation/OverlayScale.h"
#include "presentation/TextSprites.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

namespace glimmer::testing {
namespace {

constexpr const char* FacePath = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
// The faces the game's font alias falls back to for scripts Lato lacks.
constexpr const char* FallbackPaths[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf",
};
constexpr double Dpi = 96.0;

struct Room {
    const char* Name;
    double Points;
    bool Bold;
    std::int64_t Width;  // the widest a line may be, or the paragraph width
    std::int64_t Height; // paragraphs only
    // Pixels the line keeps clear of its image's edge or its neighbour; on a
    // big screen the image grows with the scale and these stay, taking up the
    // pixel or two a text drawn larger may gain over its 1x width times the scale.
    std::int64_t Clear = 0;
};

// The fonts of the text sprites, at the points start-up loads them, and the room
// each kind of text has on the image the game draws it on.
const std::map<TextKind, Room>& Rooms()
{
    static const std::map<TextKind, Room> rooms = {
        {TextKind::MenuEntry, {"menu entry", 40, true, MenuEntryImage.Width, 0}},
        {TextKind::Button, {"button", 20, false, ButtonImage.Width, 0}},
        // Drawn at x 0, 10 pixels clear of the arrows.
        {TextKind::Label, {"label", 14, false, BodyArrowX - 10, 0, 10}},
        // Centred in a strip row.
        {TextKind::DisplayKind, {"display kind", 14, false, StripWidth - 10, 0, 10}},
        {TextKind::Question, {"question", 20, false, QuestionImage.Width, QuestionImage.Height}},
        // Centred in the credits body.
        {TextKind::CreditHeading, {"credit heading", 11, false, BodyImage.Width - 10, 0, 10}},
        {TextKind::CreditLine, {"credit line", 11, false, BodyImage.Width - 10, 0, 10}},
        // Inside a tag's padding, with room after it for a count of two digits.
        {TextKind::PlayerTag, {"player tag", 20, false, TagImageWidth / 2, 0}},
        {TextKind::Outcome, {"outcome", 20, false, TagImageWidth - 30, 0, 30}},
        // Inside its padding on an 800-pixel-wide screen.
        {TextKind::PicturesNote, {"pictures note", 20, false, 800 - 2 * 40, 0, 2 * 40}},
    };
    return rooms;
}

// Measures with a font map that holds the game's face and its fallbacks and
// nothing else, so a glyph they all lack shows as unknown instead of being
// borrowed from another font.
class TextMeasure {
public:
    TextMeasure()
    {
        config_ = FcConfigCreate();
        if (!FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(FacePath)))
            return;
        for (const char* fallback : FallbackPaths)
            if (!FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(fallback)))
                return;
        fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        if (fontMap_ == nullptr)
            return;
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config_);
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_ = cairo_create(surface_);
        context_ = pango_font_map_create_context(fontMap_);
        pango_cairo_update_context(cairo_, context_);
        pango_cairo_context_set_resolution(context_, Dpi);
    }
    ~TextMeasure()
    {
        if (context_ != nullptr)
            g_object_unref(context_);
        if (cairo_ != nullptr)
            cairo_destroy(cairo_);
        if (surface_ != nullptr)
            cairo_surface_destroy(surface_);
        if (fontMap_ != nullptr) {
            // Finalising the map alone keeps the reference it took on the config.
            pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), nullptr);
            g_object_unref(fontMap_);
        }
        FcConfigDestroy(config_);
    }
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    bool Ready() const { return context_ != nullptr; }

    struct Result {
        int Width = 0; // logical width, rounded to the nearest pixel
        int Height = 0;
        int Lines = 0;
        bool Ellipsized = false;
        int UnknownGlyphs = 0;
        std::string LastLine; // the text of the last line as wrapped
    };

    // One line when room.Height is 0, else a word-wrapped paragraph in the box.
    Result Measure(const std::string& text, const Room& room) const
    {
        PangoLayout* layout = pango_layout_new(context_);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, "Lato Black");
        pango_font_description_set_weight(font, room.Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_size(font, static_cast<gint>(room.Points * PANGO_SCALE));
        pango_layout_set_font_description(layout, font);
        if (room.Height > 0) {
            pango_layout_set_width(layout, static_cast<int>(room.Width) * PANGO_SCALE);
            pango_layout_set_height(layout, static_cast<int>(room.Height) * PANGO_SCALE);
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
            pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
            pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        }
        pango_layout_set_text(layout, text.c_str(), -1);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        Result result;
        result.Width = static_cast<int>(std::lround(static_cast<double>(logical.width) / PANGO_SCALE));
        result.Height = static_cast<int>(std::lround(static_cast<double>(logical.height) / PANGO_SCALE));
        result.Lines = pango_layout_get_line_count(layout);
        result.Ellipsized = pango_layout_is_ellipsized(layout);
        result.UnknownGlyphs = pango_layout_get_unknown_glyphs_count(layout);
        if (const PangoLayoutLine* last = pango_layout_get_line_readonly(layout, result.Lines - 1))
            result.LastLine =
                text.substr(static_cast<std::size_t>(last->start_index), static_cast<std::size_t>(last->length));
        pango_font_description_free(font);
        g_object_unref(layout);
        return result;
    }

private:
    FcConfig* config_ = nullptr;
    PangoFontMap* fontMap_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
    PangoContext* context_ = nullptr;
};

// One measurer for the whole run, as building a font map is the slow part;
// freed before the leak checker of the sanitizer build looks.
class FontEnvironment : public ::testing::Environment {
public:
    const TextMeasure& Measurer()
    {
        if (!measure_)
            measure_ = std::make_unique<TextMeasure>();
        return *measure_;
    }
    void TearDown() override { measure_.reset(); }

private:
    std::unique_ptr<TextMeasure> measure_;
};

FontEnvironment* const Fonts = static_cast<FontEnvironment*>(::testing::AddGlobalTestEnvironment(new FontEnvironment));

const TextMeasure& Measurer()
{
    return Fonts->Measurer();
}

// A wrapped paragraph reads badly when its last line is one lone word, or in
// a script written without spaces (Chinese, Japanese), a few lone characters.
bool MoreThanOneWord(std::string line)
{
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    if (line.find(' ') != std::string::npos)
        return true;
    const auto characters = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
    const bool wide = std::any_of(line.begin(), line.end(), [](char c) { return (c & 0x80) != 0; });
    return wide && characters >= 4 && line.size() >= 3 * static_cast<std::size_t>(characters) - 2;
}

#define REQUIRE_FACE()                                                                                                 \
    do {                                                                                                               \
        if (!std::filesystem::exists(FacePath))                                                                        \
            GTEST_SKIP() << FacePath << " is not installed (Debian package fonts-lato)";                               \
        ASSERT_TRUE(Measurer().Ready()) << "cannot load " << FacePath                                                  \
                                        << " and the fallbacks (fonts-noto-cjk, fonts-noto-core)";                     \
    } while (false)

// The check itself must be able to fail: texts known to be too big are caught.
TEST(TextMeasure, CatchesTextsTooBigForTheirSprite)
{
    REQUIRE_FACE();
    const TextMeasure::Result entry = Measurer().Measure("New Game", Rooms().at(TextKind::MenuEntry));
    EXPECT_GT(entry.Width, 150);
    EXPECT_LT(entry.Width, 500);
    EXPECT_GT(Measurer().Measure("Wonderfully Wide Menu Entry", Rooms().at(TextKind::MenuEntry)).Width, 500);
    EXPECT_GT(Measurer().Measure("Language of the whole game", Rooms().at(TextKind::Label)).Width, 190);

    const Room& box = Rooms().at(TextKind::Question);
    const TextMeasure::Result shortQuestion = Measurer().Measure("Do you really want to quit?", box);
    EXPECT_EQ(shortQuestion.Lines, 1);
    EXPECT_FALSE(shortQuestion.Ellipsized);
    const TextMeasure::Result longQuestion =
        Measurer().Measure("Start a new game now? The current game will be lost for good, and every pair "
                           "found so far goes back into the deck to be shuffled again.",
                           box);
    EXPECT_TRUE(longQuestion.Ellipsized || longQuestion.Height > box.Height);
    // A question that wraps with one word left over is caught.
    const TextMeasure::Result widow = Measurer().Measure("Start a new game? The current game will be lost.", box);
    EXPECT_EQ(widow.Lines, 2);
    EXPECT_FALSE(MoreThanOneWord(widow.LastLine)) << widow.LastLine;

    // Japanese wraps without spaces: two characters alone on the last line are caught.
    const TextMeasure::Result lonely =
        Measurer().Measure("\xE6\x96\xB0\xE3\x81\x97\xE3\x81\x8F\xE5\xA7\x8B\xE3\x82\x81\xE3\x81\xBE\xE3\x81\x99"
                           "\xE3\x81\x8B\xEF\xBC\x9F\xE4\xBB\x8A\xE3\x81\xAE\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0"
                           "\xE3\x81\xAF\xE5\xA4\xB1\xE3\x82\x8F\xE3\x82\x8C\xE3\x81\xBE\xE3\x81\x99\xE3\x80\x82",
                           box);
    EXPECT_EQ(lonely.Lines, 2);
    EXPECT_FALSE(MoreThanOneWord(lonely.LastLine)) << lonely.LastLine;

    // Neither Lato nor a fallback has Devanagari.
    EXPECT_EQ(Measurer().Measure("Card \xE0\xA4\x95", box).UnknownGlyphs, 1);
    EXPECT_EQ(Measurer().Measure("\xE6\x96\xB0 \xD8\xB9 \xD7\x90", box).UnknownGlyphs, 0) << "Han, Arabic, Hebrew";
}

class LanguageTextFit : public ::testing::TestWithParam<std::string> {};

TEST_P(LanguageTextFit, EveryTextFitsItsSprite)
{
    REQUIRE_FACE();
    const LanguageFileContents file = ReadLanguageFile(GetParam());
    ASSERT_TRUE(file.Opened);

    std::map<std::string, std::string> text(file.Entries.begin(), file.Entries.end());
    std::map<TextKind, std::pair<int, std::string>> widest;
    // At 1x and at every larger scale of a big screen, where the text is drawn at
    // that many times its points on an image that many times larger.
    auto checkAt = [&](std::int64_t halves, TextKind kind, const std::string& key, const std::string& value) {
        const Room& unit = Rooms().at(kind);
        const Room room{unit.Name,
                        unit.Points * static_cast<double>(halves) / UnitHalves,
                        unit.Bold,
                        ScaledBy(halves, unit.Width + unit.Clear) - unit.Clear,
                        ScaledBy(halves, unit.Height),
                        unit.Clear};
        const std::string at = " at scale " + std::to_string(halves) + "/2";
        const TextMeasure::Result result = Measurer().Measure(value, room);
        EXPECT_EQ(result.UnknownGlyphs, 0) << key << " = " << value << ": glyphs missing from the face";
        const int size = room.Height > 0 ? result.Height : result.Width;
        if (halves == UnitHalves && (size > widest[kind].first || widest[kind].second.empty()))
            widest[kind] = {size, key};
        if (room.Height > 0) {
            EXPECT_FALSE(result.Ellipsized) << key << " = " << value << " ends in an ellipsis" << at;
            EXPECT_LE(result.Height, room.Height) << key << " = " << value << at;
            EXPECT_LE(result.Lines, 2) << key << " = " << value << at;
            // Wrapped as at 1x give or take a pixel: a big screen may leave a word alone where 1x does not.
            if (result.Lines > 1 && halves == UnitHalves) {
                EXPECT_TRUE(MoreThanOneWord(result.LastLine))
                    << key << " = " << value << " leaves \"" << result.LastLine << "\" alone on its last line" << at;
            }
        } else {
            EXPECT_LE(result.Width, room.Width) << key << " = " << value << " (" << room.Name << ")" << at;
        }
    };
    auto check = [&](TextKind kind, const std::string& key, const std::string& value) {
        for (const std::int64_t halves : {2, 3, 4, 5})
            checkAt(halves, kind, key, value);
    };
    for (const std::string& key : GameTextKeys()) {
        const auto place = TextPlaces().find(key);
        ASSERT_NE(place, TextPlaces().end()) << key << " has no known place";
        if (place->second == TextKind::Outcome) {
            // The longest it gets: every player sharing the most, Player 4 the widest number.
            std::string names;
            for (const char* number : {"1", "2", "3", "4"}) {
                std::string name = text["tMenuPLAYERNAME"];
                name.replace(name.find("%1"), 2, number);
                names += name + " \u00B7 ";
            }
            std::string line = text[key];
            line.replace(line.find("%1"), 2, names + text["tMenuCOMPUTERNAME"]);
            check(place->second, key, line);
        } else if (place->second == TextKind::PicturesNote || key == "tMenuPICTURECARDS") {
            // A folder's usual name; a board's largest number, after a name and a count.
            std::string line = text[key];
            ASSERT_NE(line.find("%1"), std::string::npos) << key << " = " << line;
            const bool note = place->second == TextKind::PicturesNote;
            line.replace(line.find("%1"), 2, note ? "Summer holidays 2026" : "36");
            check(place->second, key, note ? line : "Family · 17 · " + line);
        } else if (place->second != TextKind::ErrorMessage) {
            check(place->second, key, text[key]);
        }
    }
    // The language's own name is a row of the language strip, as wide as the display kinds.
    check(TextKind::DisplayKind, "tLangFileNAME", file.Header[0]);

    std::string summary = GetParam() + ":";
    for (const auto& [kind, best] : widest) {
        const Room& room = Rooms().at(kind);
        summary += std::string(" ") + room.Name + " " + std::to_string(best.first) + "/" +
                   std::to_string(room.Height > 0 ? room.Height : room.Width) + " (" + best.second + ")";
    }
    std::printf("%s\n", summary.c_str());
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageTextFit, ::testing::ValuesIn(LanguageCodes()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

} // namespace
} // namespace glimmer::testing

// Pango has fontconfig load its default configuration on a thread of its own,
// even though the measurer brings its own configuration, and fontconfig loses
// a few hundred bytes while parsing it (it can only be torn down with FcFini,
// which is unsafe while that thread may still run). Its frames carry no frame
// pointers, so the leak checker's stacks end inside the library: the
// suppression can name only the library.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
