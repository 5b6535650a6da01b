// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PlatformFixture.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include <algorithm>
#include <cstdio>

namespace glimmer::testing {
namespace {

constexpr Colour Back = MakeColour(191, 4, 0);
constexpr Colour White = MakeColour(255, 255, 255);
const std::string LongText =
    "Snow falls on the quiet village while the lanterns glow and every window shows a warm light "
    "until the morning comes across the hills and the children run out to play in the fresh white snow";

using TextTest = PlatformTest;

class TextImageTest : public PlatformTest {
protected:
    SDL_Surface* Paragraph(const std::string& text, int boxWidth, int boxHeight, TextAlign align)
    {
        const std::int64_t image = Platform.Images.image_create(300, 230, Back);
        EXPECT_NE(image, 0);
        EXPECT_TRUE(Platform.Text.text_begin(image));
        Platform.Text.text_font(1);
        Platform.Text.text_colour(White);
        Platform.Text.text_move_to(10, 10);
        Platform.Text.text_paragraph(text, boxWidth, boxHeight, align);
        Platform.Text.text_end();
        return Show(image);
    }

    // Copies an image into a sprite and reads it back through the screen.
    SDL_Surface* Show(std::int64_t image)
    {
        const auto w = Platform.Images.image_width(image);
        const auto h = Platform.Images.image_height(image);
        EXPECT_TRUE(Platform.Sprites.sprite_create(20, w, h, true));
        EXPECT_TRUE(Platform.Drawing.sprite_begin_drawing(20));
        Platform.Drawing.draw_image(image, 0, 0);
        Platform.Drawing.drawing_end();
        Platform.Sprites.sprite_draw(20, 0, 0);
        return ReadScreen(0, 0, static_cast<int>(w), static_cast<int>(h));
    }

    void SetUp() override
    {
        PlatformTest::SetUp();
        if (!IsSkipped())
            Platform.Text.font_load(1, "Arial Black", 14, false);
    }
};

bool RowHasText(SDL_Surface* surface, int y)
{
    for (int x = 0; x < surface->w; ++x)
        if (Pixel(surface, x, y) != Back)
            return true;
    return false;
}

bool SameRows(SDL_Surface* a, SDL_Surface* b, int from, int to)
{
    for (int y = from; y < to; ++y)
        for (int x = 0; x < a->w; ++x)
            if (Pixel(a, x, y) != Pixel(b, x, y))
                return false;
    return true;
}

int LeftmostInk(SDL_Surface* surface)
{
    if (surface == nullptr)
        return -1;
    int left = surface->w;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < left; ++x)
            if (Pixel(surface, x, y) != Back)
                left = x;
    return left;
}

TEST_F(TextTest, WidthGrowsWithTheTextAndScalesWithTheFont)
{
    Platform.Text.font_load(0, "Arial Black", 40, true);
    Platform.Text.font_load(3, "Arial Black", 20, true);
    Platform.Text.text_font(3);
    const double shortWidth = Platform.Text.text_width("Start");
    const double longWidth = Platform.Text.text_width("Start the game");
    EXPECT_GT(shortWidth, 20.0);
    EXPECT_GT(longWidth, shortWidth * 2);
    EXPECT_EQ(Platform.Text.text_width(""), 0.0);
    Platform.Text.text_font(0);
    const double largeWidth = Platform.Text.text_width("Start");
    EXPECT_NEAR(largeWidth / shortWidth, 2.0, 0.1);
}

TEST_F(TextTest, TextIsSizedAt96DpiWhateverTheMonitorSays)
{
    // Run a second time on a display claiming 192 dpi (XD_DPI): the words
    // must keep the width they have in their fixed-size pictures.
    if (const char* dpi = std::getenv("XD_DPI")) {
        const std::string expected = std::string(dpi) + "x" + dpi + " dots per inch";
        FILE* info = popen("xdpyinfo", "r");
        ASSERT_NE(info, nullptr);
        std::string report;
        char chunk[512];
        while (std::fgets(chunk, sizeof chunk, info) != nullptr)
            report += chunk;
        pclose(info);
        EXPECT_NE(report.find(expected), std::string::npos) << "the display under test claims " << expected;
    }
    Platform.Text.font_load(0, "Arial Black", 40, true);
    Platform.Text.text_font(0);
    const std::string word = "Glimmerdeck";
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, "Arial Black");
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, 40.0 * 96.0 / 72.0 * PANGO_SCALE);
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, word.c_str(), -1);
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    const double expected = static_cast<double>(logical.width) / PANGO_SCALE;
    g_object_unref(layout);
    pango_font_description_free(font);
    g_object_unref(context);
    EXPECT_GT(expected, 100.0);
    EXPECT_NEAR(Platform.Text.text_width(word), expected, 1.0);
}

TEST_F(TextTest, ArialBlackResolvesToTheAliasedHeavyFace)
{
    // platform_init loaded glimmerdeck-fonts.conf from beside the test program.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* wanted = pango_font_description_new();
    pango_font_description_set_family(wanted, "Arial Black");
    pango_font_description_set_weight(wanted, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(wanted, 20 * PANGO_SCALE);
    PangoFont* font = pango_font_map_load_font(map, context, wanted);
    ASSERT_TRUE(PANGO_IS_FC_FONT(font));
    FcChar8* file = nullptr;
    ASSERT_EQ(FcPatternGetString(PANGO_FC_FONT(font)->font_pattern, FC_FILE, 0, &file), FcResultMatch);
    EXPECT_TRUE(std::string(reinterpret_cast<const char*>(file)).ends_with("/Lato-Black.ttf")) << file;
    g_object_unref(font);
    pango_font_description_free(wanted);
    g_object_unref(context);
}

TEST_F(TextImageTest, LineIsDrawnAtTheMovedToPoint)
{
    const std::int64_t image = Platform.Images.image_create(200, 60, Back);
    ASSERT_TRUE(Platform.Text.text_begin(image));
    Platform.Text.text_font(1);
    Platform.Text.text_colour(White);
    Platform.Text.text_move_to(50.0, 20.0);
    Platform.Text.text_draw("Hello");
    Platform.Text.text_end();
    SDL_Surface* shown = Show(image);
    ASSERT_NE(shown, nullptr);
    int top = shown->h, bottom = -1;
    for (int y = 0; y < shown->h; ++y)
        if (RowHasText(shown, y)) {
            top = std::min(top, y);
            bottom = y;
        }
    EXPECT_GE(LeftmostInk(shown), 50);
    EXPECT_LE(LeftmostInk(shown), 56);
    EXPECT_GE(top, 20);
    EXPECT_LT(bottom, 20 + 40);
    EXPECT_FALSE(Platform.Text.text_begin(4242)) << "no such image";
}

// The share of a text's pixels that are neither the background nor the
// letters' white: the soft edge round the letters.
double SoftEdgeShare(SDL_Surface* surface)
{
    int ink = 0, soft = 0;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            const Colour pixel = Pixel(surface, x, y);
            ink += pixel != Back ? 1 : 0;
            soft += pixel != Back && pixel != White ? 1 : 0;
        }
    return ink == 0 ? 1.0 : static_cast<double>(soft) / ink;
}

// On a big screen the overlay's texts are drawn at twice the point size, not
// blown up: the soft edge stays about a pixel wide while the letters grow, so
// its share of the letters halves; a 1x text enlarged keeps its share.
TEST_F(TextImageTest, TextAtTwiceThePointSizeKeepsItsEdgesSharp)
{
    const auto line = [this](double scale) {
        Platform.Text.text_scale(scale);
        const auto size = [scale](int pixels) { return static_cast<std::int64_t>(pixels * scale); };
        const std::int64_t image = Platform.Images.image_create(size(150), size(30), Back);
        EXPECT_TRUE(Platform.Text.text_begin(image));
        Platform.Text.text_font(1);
        Platform.Text.text_colour(White);
        Platform.Text.text_move_to(static_cast<double>(size(4)), 0.0);
        Platform.Text.text_draw("Glimmer");
        Platform.Text.text_end();
        Platform.Text.text_scale(1.0);
        return image;
    };
    const std::int64_t small = line(1.0);
    SDL_Surface* shown = Show(small);
    ASSERT_NE(shown, nullptr);
    const double atOne = SoftEdgeShare(shown);

    shown = Show(line(2.0));
    ASSERT_NE(shown, nullptr);
    const double atTwo = SoftEdgeShare(shown);
    EXPECT_LT(atTwo, 0.65 * atOne) << "soft edge at 1x " << atOne << ", at 2x " << atTwo;
    EXPECT_GT(atTwo, 0.3 * atOne) << "still smoothed";

    Platform.Images.image_resize(small, 300, 60);
    shown = Show(small);
    ASSERT_NE(shown, nullptr);
    EXPECT_GT(SoftEdgeShare(shown), 0.85 * atOne) << "a 1x text enlarged is as soft as ever";

    Platform.Text.text_font(1);
    const double width = Platform.Text.text_width("Glimmerdeck");
    Platform.Text.text_scale(2.0);
    EXPECT_NEAR(Platform.Text.text_width("Glimmerdeck"), 2 * width, 1.0) << "measured at twice the size too";
    Platform.Text.text_scale(1.0);
}

TEST_F(TextImageTest, ParagraphThatDoesNotFitIsCutWithAnEllipsisInsideTheBox)
{
    SDL_Surface* small = Paragraph(LongText, 200, 70, TextAlign::Left);
    SDL_Surface* large = Paragraph(LongText, 200, 210, TextAlign::Left);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);

    for (int y = 0; y < small->h; ++y) {
        for (int x = 0; x < small->w; ++x) {
            if (x < 10 || x >= 210 || y < 10 || y >= 80) {
                ASSERT_EQ(Pixel(small, x, y), Back) << "ink outside the box at " << x << "," << y;
            }
        }
    }

    bool largeGoesLower = false;
    for (int y = 80; y < large->h; ++y)
        largeGoesLower = largeGoesLower || RowHasText(large, y);
    ASSERT_TRUE(largeGoesLower) << "the text must be longer than the small box";

    EXPECT_TRUE(SameRows(small, large, 0, 30)) << "the first line is the same in both";
    EXPECT_FALSE(SameRows(small, large, 0, 80)) << "the last line shown ends in an ellipsis";
}

// Korean breaks between words: a word too long for the rest of the first line
// goes whole to the next one, where pango alone would split it between syllables.
TEST_F(TextImageTest, KoreanParagraphBreaksBetweenWordsOnly)
{
    Platform.Text.text_language("ko-KR");
    SDL_Surface* twoWords = Paragraph("가나다 라마바사아", 110, 200, TextAlign::Left);
    SDL_Surface* firstWord = Paragraph("가나다", 110, 200, TextAlign::Left);
    ASSERT_NE(twoWords, nullptr);
    ASSERT_NE(firstWord, nullptr);
    EXPECT_TRUE(SameRows(twoWords, firstWord, 0, 30)) << "the first line holds the first word alone";
    bool secondLine = false;
    for (int y = 36; y < 70; ++y)
        secondLine = secondLine || RowHasText(twoWords, y);
    EXPECT_TRUE(secondLine) << "the second word stands on the next line";
    Platform.Text.text_language("");
}

TEST_F(TextImageTest, ParagraphAlignmentMovesTheLines)
{
    const int left = LeftmostInk(Paragraph("Snow", 200, 40, TextAlign::Left));
    const int centre = LeftmostInk(Paragraph("Snow", 200, 40, TextAlign::Centre));
    const int right = LeftmostInk(Paragraph("Snow", 200, 40, TextAlign::Right));
    EXPECT_LT(left, 16);
    EXPECT_GT(centre, left + 50);
    EXPECT_GT(right, centre + 50);
}

} // namespace
} // namespace glimmer::testing
