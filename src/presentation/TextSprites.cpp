// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/TextSprites.h"

#include "i18n/Catalogue.h"
#include "i18n/ReadingDirection.h"
#include "i18n/StartLanguage.h"
#include "platform/Facilities.h"
#include "presentation/Credits.h"
#include "presentation/OverlayScale.h"
#include "presentation/Sprites.h"
#include "state/GameState.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace glimmer {

namespace {

// Draws the overlay's texts into numbered sprites and works out where its buttons stand. A text is
// first drawn on an image, which is then copied into a sprite and freed; strips stack several such
// rows in one sprite and show one of them by clipping. RenderTextSprites makes the full set for a
// newly opened screen, while RenderLabelSprites redoes the part that depends on the language and
// fills g.Buttons. Places are offsets from the panel's corner, which is found from the menu
// sprite's size, so the overlay scale and the pictures must be ready beforehand. Right-to-left
// languages mirror the horizontal places.
constexpr Colour TextBackColour = MakeColour(191, 4, 0);
constexpr Colour TextColour = MakeColour(255, 255, 255);
constexpr Colour GreyTextColour = MakeColour(190, 190, 190);
// Warm gold: the credits' headings stand apart from the white lines they head.
constexpr Colour CreditsHeadingColour = MakeColour(255, 214, 110);

// One colour a player, in the players' order: white letters read on each.
constexpr Colour PlayerColours[] = {MakeColour(34, 96, 200), MakeColour(24, 128, 56), MakeColour(196, 104, 0),
                                    MakeColour(128, 48, 168), MakeColour(70, 78, 92)};
static_assert(std::size(PlayerColours) == MostPlayers, "a colour for every player");
constexpr Colour TurnMarkColour = MakeColour(255, 236, 140);
// Room round a tag's letters, and between the name and the count.
constexpr std::int64_t TagPadding = 12;
constexpr std::int64_t TagGap = 16;
constexpr int TagFont = 3;
// Where a text's placeholder stands: a player's number, or the names.
constexpr const char* Placeholder = "%1";
// Between the names that share the most.
constexpr const char* NameSeparator = " \u00B7 ";

// Replaces the first placeholder and does not look at the inserted value again, so a folder name
// that itself contains "%1" stays as it is. A text without a placeholder comes back unchanged.
std::string WithPlaceholder(std::string text, const std::string& value)
{
    const std::size_t at = text.find(Placeholder);
    if (at != std::string::npos) {
        text.replace(at, std::char_traits<char>::length(Placeholder), value);
    }
    return text;
}

// The width depends on the font in force, so the callers here measure after choosing the font and
// before text_end.
std::int64_t MeasuredWidth(TextFacility& text, const std::string& line)
{
    return std::llround(text.text_width(line));
}

// A new image of the text background, ready for text in the font and colour; 0 when none.
std::int64_t BeginTextImage(GameState& g, std::int64_t iw, std::int64_t ih, int font, Colour colour)
{
    const std::int64_t image = g.Images.image_create(iw, ih, TextBackColour);
    // A nonzero result leaves text drawing open on the image: the caller has to call text_end and
    // then free the image or hand it to ImageToSprite. After 0 there is nothing to end or free.
    if (image != 0) {
        g.Text.text_begin(image);
        g.Text.text_font(font);
        g.Text.text_colour(colour);
    }
    return image;
}

// Copies the drawn image into sprite n, not keeping alpha; false when the sprite cannot be made.
bool ImageToSprite(GameState& g, int n, std::int64_t image, std::int64_t iw, std::int64_t ih)
{
    // This function takes over the image and frees it on both ways out, so a caller must not use
    // or free it afterwards.
    if (!g.Sprites.sprite_create(n, iw, ih, false)) {
        g.Images.image_free(image);
        return false;
    }
    if (g.Drawing.sprite_begin_drawing(n)) {
        g.Drawing.draw_image(image, 0, 0);
        g.Drawing.drawing_end();
    }
    g.Images.image_free(image);
    return true;
}

// A one-line text clipped to its measured width; the clipped width, or -1.
std::int64_t LineSprite(GameState& g, int n, const std::string& text, int font, Colour colour, TextImage size)
{
    const TextImage scaled = ScaledImage(g, size);
    const std::int64_t iw = scaled.Width;
    const std::int64_t ih = scaled.Height;
    const std::int64_t image = BeginTextImage(g, iw, ih, font, colour);
    if (image == 0) {
        return -1;
    }
    g.Text.text_move_to(0, 0);
    g.Text.text_draw(text);
    // Measured while the font is still in force, before text_end closes the drawing.
    std::int64_t w = MeasuredWidth(g.Text, text);
    g.Text.text_end();
    if (!ImageToSprite(g, n, image, iw, ih)) {
        return -1;
    }
    // A text wider than its image was cut off at the image's edge, so the clip must not reach past
    // it.
    w = std::min(w, iw);
    g.Sprites.sprite_clip(n, 0, 0, w, ih);
    return w;
}

// Unlike a line, a paragraph is not clipped to its text. The sprite keeps the full width of the
// question image, and YES and NO are placed against that width.
void ParagraphSprite(GameState& g, int n, const std::string& text)
{
    const TextImage size = ScaledImage(g, QuestionImage);
    const std::int64_t image = BeginTextImage(g, size.Width, size.Height, 3, TextColour);
    if (image == 0) {
        return;
    }
    g.Text.text_move_to(0, 0);
    g.Text.text_paragraph(text, size.Width, size.Height, TextAlign::Centre);
    g.Text.text_end();
    ImageToSprite(g, n, image, size.Width, size.Height);
}

// x, y and width are screen pixels, already scaled and mirrored; nothing is converted here.
void SetButton(GameState& g, ButtonEntry entry, int sprite, std::int64_t x, std::int64_t y, std::int64_t width)
{
    g.Buttons[entry] = {sprite, x, y, width};
}

// A line sprite with its button entry; x is computed from the clipped width.
template <typename PlaceX>
std::int64_t ButtonLine(GameState& g, ButtonEntry entry, int n, const char* key, int font, TextImage size,
                        std::int64_t y, PlaceX placeX)
{
    const std::int64_t w = LineSprite(g, n, TextOf(g, key), font, TextColour, size);
    // When the sprite could not be made, the button keeps its former entry and the caller gets -1.
    if (w >= 0) {
        SetButton(g, entry, n, placeX(w), y, w);
    }
    return w;
}

void CreditsBody(GameState& g)
{
    const TextImage body = ScaledImage(g, BodyImage);
    const std::int64_t image = BeginTextImage(g, body.Width, body.Height, 1, TextColour);
    if (image == 0) {
        return;
    }
    const auto lines = CreditsLines(g);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first seven lines, from the game's name to the address, use the larger-numbered role
        // of this index: font 1 for them, font 2 for the credits below.
        g.Text.text_font(i < 7 ? 1 : 2);
        g.Text.text_colour(lines[i].Heading ? CreditsHeadingColour : TextColour);
        const double tw = g.Text.text_width(lines[i].Text);
        g.Text.text_move_to((static_cast<double>(body.Width) - tw) / 2.0, static_cast<double>(Scaled(g, lines[i].Y)));
        g.Text.text_draw(lines[i].Text);
    }
    g.Text.text_end();
    ImageToSprite(g, SpriteCreditsBody, image, body.Width, body.Height);
}

// The labels flush with the body's edge where reading starts, the arrows inside.
void SettingsBody(GameState& g)
{
    const TextImage body = ScaledImage(g, SettingsBodyImage);
    const std::int64_t image = BeginTextImage(g, body.Width, body.Height, 1, TextColour);
    if (image == 0) {
        return;
    }
    // Places in the body are the rows' places on the screen less the body's.
    const std::int64_t bodyY = PanelY(g, SettingsBodyY);
    // For right-to-left reading a label starts at the body's width less its own, so that it ends
    // at the right edge.
    const bool fromRight = ReadsRightToLeft(g);
    for (std::int64_t row = 0; row < SettingsRowCount; ++row) {
        const SettingsRowLook& look = SettingsRows[row];
        const std::string label = TextOf(g, look.Label, look.EnglishLabel);
        const double x = fromRight ? static_cast<double>(body.Width) - g.Text.text_width(label) : 0.0;
        // Both places are scaled whole and then subtracted, so the label lines up with the row's
        // button on the screen. At 1.5x, offsets 100 and 51 become 150 and 76, which are 74 apart,
        // while scaling their difference of 49 would give 73.
        g.Text.text_move_to(x, static_cast<double>(PanelY(g, RowY(row)) - bodyY));
        g.Text.text_draw(label);
    }
    g.Text.text_end();
    // ImageToSprite does not serve here, because the arrows have to be drawn on top of the text
    // within the same drawing pass.
    if (!g.Sprites.sprite_create(SpriteSettingsBody, body.Width, body.Height, false)) {
        g.Images.image_free(image);
        return;
    }
    if (g.Drawing.sprite_begin_drawing(SpriteSettingsBody)) {
        g.Drawing.draw_image(image, 0, 0);
        const std::int64_t bodyX = PanelCorner(g).Mx + Scaled(g, SettingsBodyX);
        for (std::int64_t row = 0; row < SettingsRowCount; ++row) {
            // Rows with another control get no arrows in the body.
            if (SettingsRows[row].Control == RowControl::Arrows) {
                const std::int64_t y = PanelY(g, RowY(row) + ControlInset) - bodyY;
                // ArrowX gives a place on the screen; taking away bodyX turns it into a place
                // inside the body.
                for (const RowArrow& arrow : {BackArrow(g), ForwardArrow(g)}) {
                    g.Drawing.draw_image(arrow.Image, ArrowX(g, arrow) - bodyX, y);
                }
            }
        }
        g.Drawing.drawing_end();
    }
    g.Images.image_free(image);
}

// One row of 30 pixels per text, each centred in 280. Every row is drawn on an
// image of its own, so an accent or a descender never reaches a neighbouring row.
// Rows given a language each are drawn in their own; the others in the texts'.
void StripSprite(GameState& g, int n, const std::vector<std::string>& rows, Colour colour, std::int64_t selected,
                 const std::vector<std::string>& languages = {})
{
    // Without rows no sprite is made, and whatever the number held before is left alone.
    if (rows.empty()) {
        return;
    }
    const std::int64_t width = Scaled(g, StripWidth);
    const std::int64_t rowHeight = Scaled(g, StripRowHeight);
    const std::int64_t height = rowHeight * static_cast<std::int64_t>(rows.size());
    std::vector<std::int64_t> images;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& row = rows[r];
        // The language is set before the row's text is measured and drawn, since both happen under
        // it. The list may be shorter than the rows.
        if (r < languages.size()) {
            g.Text.text_language(languages[r]);
        }
        const std::int64_t image = BeginTextImage(g, width, rowHeight, 1, colour);
        if (image != 0) {
            g.Text.text_move_to(static_cast<double>(width) / 2.0 - g.Text.text_width(row) / 2.0, 0.0);
            g.Text.text_draw(row);
            g.Text.text_end();
        }
        // A failed image is stored as 0 too, which keeps the index in step with the rows.
        images.push_back(image);
    }
    if (!languages.empty()) {
        // Without this, later texts would be drawn in the language of the last row.
        g.Text.text_language(TextLanguage(g));
    }
    const auto freeImages = [&g, &images] {
        for (const std::int64_t image : images) {
            if (image != 0) {
                g.Images.image_free(image);
            }
        }
    };
    // All rows or none: one missing image drops the whole strip, and the sprite is then not
    // created either.
    if (std::find(images.begin(), images.end(), 0) != images.end() ||
        !g.Sprites.sprite_create(n, width, height, false)) {
        freeImages();
        return;
    }
    if (g.Drawing.sprite_begin_drawing(n)) {
        for (std::size_t r = 0; r < images.size(); ++r) {
            g.Drawing.draw_image(images[r], 0, rowHeight * static_cast<std::int64_t>(r));
        }
        g.Drawing.drawing_end();
    }
    freeImages();
    // The sprite holds all rows, so it has to be clipped to the selected one before it is shown.
    ClipStrip(g, n, selected);
}

void DisplayKindStrip(GameState& g)
{
    // GameScreen is passed on as the row number, so these texts must stand in the order of the
    // display kinds' numbers.
    StripSprite(g, SpriteDisplayStrip,
                {TextOf(g, "tMenuFULLSCREEN"), TextOf(g, "tMenuWINDOWED"), TextOf(g, "tMenuBORDERLESS")}, TextColour,
                g.GameScreen);
}

// The sizes in digits, the same in every language.
void CardsStrip(GameState& g)
{
    std::vector<std::string> rows;
    for (const std::int64_t cards : BoardSizes) {
        rows.push_back(std::to_string(cards));
    }
    StripSprite(g, SpriteCardsStrip, rows, TextColour, CardsStripRow(g.Cards));
}

// The people at the screen in digits, the same in every language.
void PlayersStrip(GameState& g)
{
    std::vector<std::string> rows;
    // The rows run upwards from FewestPeople without gaps, which is what lets PlayersStripRow find
    // a row by subtraction.
    for (std::int64_t people = FewestPeople; people <= MostPeople; ++people) {
        rows.push_back(std::to_string(people));
    }
    StripSprite(g, SpritePlayersStrip, rows, TextColour, PlayersStripRow(g.Players));
}

void ComputerStrip(GameState& g)
{
    // The order must follow the computer's levels from ComputerOff upwards, because
    // ComputerStripRow subtracts ComputerOff to get the row.
    StripSprite(g, SpriteComputerStrip,
                {TextOf(g, "tMenuOFF", "Off"), TextOf(g, "tMenuEASY", "Easy"), TextOf(g, "tMenuMEDIUM", "Medium"),
                 TextOf(g, "tMenuHARD", "Hard")},
                TextColour, ComputerStripRow(g.Computer));
}

std::int64_t PositionOf(const std::vector<std::string>& list, const std::string& text)
{
    // A text that is not listed selects the first row.
    const auto found = std::find(list.begin(), list.end(), text);
    return found == list.end() ? 0 : found - list.begin();
}

// Texts on a colour, the sprite as wide as they need: the first text where
// reading starts, the second, if any, at the other end.
void TagSprite(GameState& g, int n, const std::string& first, const std::string& second, Colour colour)
{
    const std::int64_t imageWidth = Scaled(g, TagImageWidth);
    const std::int64_t imageHeight = Scaled(g, TagImageHeight);
    const std::int64_t padding = Scaled(g, TagPadding);
    const std::int64_t image = g.Images.image_create(imageWidth, imageHeight, colour);
    if (image == 0) {
        return;
    }
    g.Text.text_begin(image);
    g.Text.text_font(TagFont);
    g.Text.text_colour(TextColour);
    const std::int64_t firstWidth = MeasuredWidth(g.Text, first);
    const std::int64_t gap = Scaled(g, TagGap);
    const std::int64_t secondWidth = second.empty() ? 0 : gap + MeasuredWidth(g.Text, second);
    // The sprite is cut to what the texts need. At 1x, texts 100 and 20 wide give 24 for the
    // padding, 100, and 16 + 20, so 160 in all. Reading from the left, the first starts at 12 and
    // the second at 160 - 12 - 20 = 128; from the right, they start at 48 and 12. Either way 16
    // pixels lie between them.
    const std::int64_t width = std::min(imageWidth, 2 * padding + firstWidth + secondWidth);
    const bool fromRight = ReadsRightToLeft(g);
    g.Text.text_move_to(static_cast<double>(fromRight ? width - padding - firstWidth : padding), 0.0);
    g.Text.text_draw(first);
    if (!second.empty()) {
        // secondWidth includes the gap, so it is taken off again to get the width of the letters
        // alone.
        const std::int64_t secondX = fromRight ? padding : width - padding - (secondWidth - gap);
        g.Text.text_move_to(static_cast<double>(secondX), 0.0);
        g.Text.text_draw(second);
    }
    g.Text.text_end();
    // The image is wider than the sprite; what lies right of width is left out by the copy.
    ImageToSprite(g, n, image, width, imageHeight);
}

void TurnMarkSprite(GameState& g)
{
    // One pixel of plain colour depends on neither language nor counts, so an existing mark is
    // kept when the tags are drawn again.
    if (g.Sprites.sprite_width(SpriteTurnMark) > 0 || !g.Sprites.sprite_create(SpriteTurnMark, 1, 1, false)) {
        return;
    }
    if (g.Drawing.sprite_begin_drawing(SpriteTurnMark)) {
        g.Drawing.draw_box(0, 0, 1, 1, TurnMarkColour);
        g.Drawing.drawing_end();
    }
}

void DimmingSprite(GameState& g)
{
    if (!g.Sprites.sprite_create(SpriteDimming, g.ScreenWidth, g.ScreenHeight, true)) {
        return;
    }
    if (g.Drawing.sprite_begin_drawing(SpriteDimming)) {
        g.Drawing.draw_box(0, 0, g.ScreenWidth, g.ScreenHeight, MakeColour(0, 0, 0));
        g.Drawing.drawing_end();
    }
    // The key colour is set to white, a colour the black box does not contain, so none of its
    // pixels match the key.
    g.Sprites.sprite_set_key_colour(SpriteDimming, MakeColour(255, 255, 255));
}

} // namespace

// The row number is not checked. The row's top is the scaled height times the row, just as
// StripSprite stacks them: at 1x row 2 starts at 60, at 1.5x at 90.
void ClipStrip(GameState& g, int strip, std::int64_t row)
{
    const std::int64_t rowHeight = Scaled(g, StripRowHeight);
    g.Sprites.sprite_clip(strip, 0, rowHeight * row, Scaled(g, StripWidth), rowHeight);
}

TextImage ScaledImage(const GameState& g, TextImage image)
{
    return {Scaled(g, image.Width), Scaled(g, image.Height)};
}

// Centres the panel by the menu sprite's real size, so that picture must be loaded at the current
// scale before anything is placed by this corner.
PanelOrigin PanelCorner(GameState& g)
{
    return {(g.ScreenWidth - g.Sprites.sprite_width(SpriteMenu)) / 2,
            (g.ScreenHeight - g.Sprites.sprite_height(SpriteMenu)) / 2};
}

// The offset is in 1080p pixels, but the width is in screen pixels. With a panel 678 wide at 1x,
// offset 40 and width 100 give mx + 40, or mx + 538 when mirrored, where the right edge is again
// 40 inside the panel.
std::int64_t PanelX(GameState& g, std::int64_t offset, std::int64_t width)
{
    const std::int64_t mx = PanelCorner(g).Mx;
    const std::int64_t inside = Scaled(g, offset);
    return ReadsRightToLeft(g) ? mx + g.Sprites.sprite_width(SpriteMenu) - inside - width : mx + inside;
}

std::int64_t PanelY(GameState& g, std::int64_t offset)
{
    return PanelCorner(g).My + Scaled(g, offset);
}

// The offset stays the same in both directions because PanelX mirrors the place. The picture is
// swapped as well, so the arrow still points outwards from the value between the two.
RowArrow BackArrow(const GameState& g)
{
    return ReadsRightToLeft(g) ? RowArrow{LeftArrowX + ControlInset, ImageRight, SpriteRightOff}
                               : RowArrow{LeftArrowX + ControlInset, ImageLeft, SpriteLeftOff};
}

RowArrow ForwardArrow(const GameState& g)
{
    return ReadsRightToLeft(g) ? RowArrow{RightArrowX + ControlInset, ImageLeft, SpriteLeftOff}
                               : RowArrow{RightArrowX + ControlInset, ImageRight, SpriteRightOff};
}

// The width comes from the loaded image, because a mirrored place is counted from the arrow's far
// edge.
std::int64_t ArrowX(GameState& g, const RowArrow& arrow)
{
    return PanelX(g, arrow.Offset, g.Images.image_width(arrow.Image));
}

std::int64_t SettingsOkX(GameState& g, std::int64_t width)
{
    return PanelX(g, DialogButtonInset, width);
}

std::int64_t SettingsCancelX(GameState& g, std::int64_t width)
{
    // OK's place mirrored: as far inside the other edge.
    const std::int64_t mx = PanelCorner(g).Mx;
    // PanelX would put this button on OK's side, so the two cases are written out with the edges
    // exchanged.
    const std::int64_t inside = Scaled(g, DialogButtonInset);
    return ReadsRightToLeft(g) ? mx + inside : mx + g.Sprites.sprite_width(SpriteMenu) - inside - width;
}

void RenderLabelSprites(GameState& g)
{
    // Set before any label is measured or drawn, as the language may have just changed.
    g.Text.text_language(TextLanguage(g));
    const auto centred = [&g](std::int64_t w) { return (g.ScreenWidth - w) / 2; };
    const auto menuEntry = [&](ButtonEntry entry, int n, const char* key) {
        // The entry also picks the height from MenuEntryY, so this helper suits just the entries
        // that table covers.
        ButtonLine(g, entry, n, key, 0, MenuEntryImage, PanelY(g, MenuEntryY[entry]), centred);
    };
    menuEntry(EntryStart, SpriteStart, "tMenuSTART");
    menuEntry(EntryContinue, SpriteContinue, "tMenuCONTINUE");
    // The grey variant gets no button entry of its own; CONTINUE's entry above already holds the
    // place.
    LineSprite(g, SpriteContinueGrey, TextOf(g, "tMenuCONTINUE"), 0, GreyTextColour, MenuEntryImage);
    menuEntry(EntrySettings, SpriteSettings, "tMenuSETTINGS");
    menuEntry(EntryCredits, SpriteCredits, "tMenuCREDITS");
    menuEntry(EntryQuit, SpriteQuit, "tMenuQUIT");
    ParagraphSprite(g, SpriteQuitQuestion, TextOf(g, "tQuestionsQUIT"));
    ParagraphSprite(g, SpriteStartQuestion, TextOf(g, "tQuestionsSTART"));
    // The width is kept because the settings dialog uses the same OK sprite at another place
    // further down.
    const std::int64_t okWidth =
        ButtonLine(g, EntryCreditsOk, SpriteOk, "tMenuOK", 3, ButtonImage, PanelY(g, DialogButtonsY), centred);
    // YES and NO sit inside the edges of the quit question, for both questions:
    // YES at the side a reader starts from.
    const std::int64_t questionWidth = g.Sprites.sprite_width(SpriteQuitQuestion);
    const std::int64_t questionX = (g.ScreenWidth - questionWidth) / 2;
    const bool fromRight = ReadsRightToLeft(g);
    const std::int64_t inset = Scaled(g, AnswerInset);
    const std::int64_t answersY = PanelY(g, AnswersY);
    const auto nearEdge = [questionX, inset](std::int64_t) { return questionX + inset; };
    const auto farEdge = [questionX, questionWidth, inset](std::int64_t w) {
        return questionX + questionWidth - w - inset;
    };
    // YES and NO exchange edges, while their entries and sprite numbers stay the same. The far
    // edge needs the text's width, which is why the place is a function called once the line is
    // measured.
    if (fromRight) {
        ButtonLine(g, EntryYes, SpriteYes, "tMenuYES", 3, ButtonImage, answersY, farEdge);
        ButtonLine(g, EntryNo, SpriteNo, "tMenuNO", 3, ButtonImage, answersY, nearEdge);
    } else {
        ButtonLine(g, EntryYes, SpriteYes, "tMenuYES", 3, ButtonImage, answersY, nearEdge);
        ButtonLine(g, EntryNo, SpriteNo, "tMenuNO", 3, ButtonImage, answersY, farEdge);
    }
    const std::int64_t control = Scaled(g, ControlSize);
    for (std::int64_t row = 0; row < SettingsRowCount; ++row) {
        const SettingsRowLook& look = SettingsRows[row];
        const std::int64_t y = PanelY(g, RowY(row));
        if (look.Control == RowControl::Box) {
            // A box row has a single button at the first arrow's place; an arrow row fills both of
            // its entries.
            SetButton(g, look.First, SpriteBox, PanelX(g, LeftArrowX, control), y, control);
        } else {
            SetButton(g, look.First, ImageLeft, PanelX(g, LeftArrowX, control), y, control);
            SetButton(g, look.Second, ImageRight, PanelX(g, RightArrowX, control), y, control);
        }
    }
    CreditsBody(g);
    SettingsBody(g);
    DisplayKindStrip(g);
    ComputerStrip(g);
    // A negative width means that the OK sprite was not made, and the entry is left as it was.
    if (okWidth >= 0) {
        SetButton(g, EntrySettingsOk, SpriteOk, SettingsOkX(g, okWidth), PanelY(g, SettingsButtonsY), okWidth);
    }
    ButtonLine(g, EntrySettingsCancel, SpriteCancel, "tMenuCANCEL", 3, ButtonImage, PanelY(g, SettingsButtonsY),
               [&g](std::int64_t w) { return SettingsCancelX(g, w); });
    RenderPlayerTags(g);
    // The outcome line contains words, so a language change during the end of a round has to
    // redraw it. With a game started or cards left there is no result to name.
    if (g.GameStarted == 0 && g.CardsLeft == 0) {
        RenderOutcome(g);
    }
}

std::string PlayerName(const GameState& g, std::int64_t player)
{
    // Players count from 0, people first: with DealPeople 2, players 0 and 1 are "Player 1" and
    // "Player 2" in English, and player 2 bears the computer's name.
    if (player >= g.DealPeople) {
        return TextOf(g, "tMenuCOMPUTERNAME", "Computer");
    }
    return WithPlaceholder(TextOf(g, "tMenuPLAYERNAME", "Player %1"), std::to_string(player + 1));
}

void RenderPlayerTags(GameState& g)
{
    if (PlayerCount(g) < 2) {
        return;
    }
    for (std::int64_t player = 0; player < PlayerCount(g); ++player) {
        // Sprite numbers follow the players from SpriteFirstPlayerTag. The five colours match
        // MostPlayers, so the tags end at 71, just before SpriteOutcome. PairsFound needs an entry
        // for each player counted here.
        TagSprite(g, SpriteFirstPlayerTag + static_cast<int>(player), PlayerName(g, player),
                  std::to_string(g.PairsFound[static_cast<std::size_t>(player)]), PlayerColours[player]);
    }
    TurnMarkSprite(g);
}

void RenderOutcome(GameState& g)
{
    // The empty case has to leave here, because the largest element is read through an iterator
    // that would point at nothing.
    if (PlayerCount(g) < 2 || g.PairsFound.empty()) {
        return;
    }
    const std::int64_t most = *std::max_element(g.PairsFound.begin(), g.PairsFound.end());
    std::vector<std::string> winners;
    for (std::int64_t player = 0; player < PlayerCount(g); ++player) {
        if (g.PairsFound[static_cast<std::size_t>(player)] == most) {
            winners.push_back(PlayerName(g, player));
        }
    }
    std::string names = winners.front();
    for (std::size_t i = 1; i < winners.size(); ++i) {
        names += NameSeparator + winners[i];
    }
    // Pair counts 7, 9 and 9 among three people leave two winners, giving "A draw: Player 2 ·
    // Player 3" in English; a single winner takes the other text.
    const std::string line = winners.size() == 1 ? WithPlaceholder(TextOf(g, "tMenuWINS", "%1 wins!"), names)
                                                 : WithPlaceholder(TextOf(g, "tMenuDRAW", "A draw: %1"), names);
    TagSprite(g, SpriteOutcome, line, "", TextBackColour);
}

void ApplyLanguageChange(GameState& g, const std::string& code)
{
    if (code == g.Language) {
        return;
    }
    // The order matters: the code selects which texts are loaded, and the labels are drawn from
    // those texts.
    g.Language = code;
    LoadCurrentLanguage(g);
    RenderLabelSprites(g);
}

void RenderLanguageStrip(GameState& g)
{
    // Each name in its own language: 繁體中文 in the Traditional forms, 日本語 in the Japanese.
    std::vector<std::string> names;
    std::vector<std::string> languages;
    // Names and language codes are gathered in one pass, so that entry r of both lists belongs to
    // the same row. The selected row comes from IndexOfLanguage, which must count in this same
    // order.
    for (const LanguageRecord* record : g.LanguageTable.InOrder()) {
        names.push_back(record->Name);
        languages.push_back(record->LangId);
    }
    StripSprite(g, SpriteLanguageStrip, names, TextColour, IndexOfLanguage(g, g.Language), languages);
}

std::int64_t CardsStripRow(std::int64_t cards)
{
    // A number of cards that is not a board size selects the full board's row.
    const std::int64_t row = BoardSizeIndex(cards);
    return row >= 0 ? row : BoardSizeIndex(FullBoardCards);
}

std::int64_t PlayersStripRow(std::int64_t people)
{
    // Values outside the range go to its nearest end. With 1 to 4 people, 3 gives row 2, and 6 is
    // held at 4 and gives row 3.
    return std::clamp(people, FewestPeople, MostPeople) - FewestPeople;
}

std::int64_t ComputerStripRow(std::int64_t level)
{
    return std::clamp<std::int64_t>(level, ComputerOff, StrongestComputer) - ComputerOff;
}

void RenderTextSprites(GameState& g)
{
    RenderLabelSprites(g);
    RenderLanguageStrip(g);
    // The white and the grey strip share their rows and selection, so one can replace the other
    // without the shown size changing.
    const std::int64_t sizeRow = PositionOf(g.WindowSizes, g.ScreenMode);
    StripSprite(g, SpriteSizeStrip, g.WindowSizes, TextColour, sizeRow);
    StripSprite(g, SpriteSizeStripGrey, g.WindowSizes, GreyTextColour, sizeRow);
    CardsStrip(g);
    PlayersStrip(g);
    // Made here and not with the labels, since it depends on the screen's size and not on the
    // language.
    DimmingSprite(g);
}

} // namespace glimmer

namespace glimmer {

namespace {

// The picture count and board after a folder's name.
constexpr const char* CountSeparator = " \u00B7 ";
constexpr const char* Ellipsis = "\u2026";
// The room a strip row keeps free at each end.
constexpr std::int64_t StripMargin = 8;
// The note's room beside its text.
constexpr std::int64_t NotePadding = 12;

// Code points of text, as byte offsets of their starts.
std::vector<std::size_t> CodePointStarts(const std::string& text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 the bytes after a character's first have 10 as their top bits. Skipping them
        // means that a cut at one of these offsets does not split a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            starts.push_back(i);
        }
    }
    return starts;
}

// The longest start of name that, with an ellipsis and tail, fits in width.
std::string Shortened(GameState& g, const std::string& name, const std::string& tail, std::int64_t width)
{
    const TextImage row = ScaledImage(g, {StripWidth, StripRowHeight});
    // This image exists just to have the font in force for measuring; nothing is drawn on it, and
    // it is freed before the return.
    const std::int64_t image = BeginTextImage(g, row.Width, row.Height, 1, TextColour);
    if (image == 0) {
        return name;
    }
    std::string fitting = name;
    if (MeasuredWidth(g.Text, name + tail) > width) {
        const std::vector<std::size_t> starts = CodePointStarts(name);
        // A binary search over cut positions: position n keeps the first n - 1 code points. For
        // "Holiday" the range is 0 to 7; if "Hol…" fits at 4, "Holid…" fails at 6 and "Holi…" fits
        // at 5, then 5 is the result. Position 0 means that not even the ellipsis with the tail
        // fits.
        std::size_t low = 0;
        std::size_t high = starts.size();
        while (low < high) {
            // Rounded up, because low = mid would otherwise repeat without end once high is low +
            // 1.
            const std::size_t mid = (low + high + 1) / 2;
            if (MeasuredWidth(g.Text, name.substr(0, starts[mid - 1]) + Ellipsis + tail) <= width) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        // The tail counted in the measuring but is not part of the result; the caller appends it.
        fitting = name.substr(0, low == 0 ? 0 : starts[low - 1]) + Ellipsis;
    }
    g.Text.text_end();
    g.Images.image_free(image);
    return fitting;
}

} // namespace

void RenderPicturesChoice(GameState& g, const PhotoFolder* folder)
{
    std::string row = TextOf(g, "tMenuWINTER", "Winter");
    // A negative count means there is no number to show, so the name may use the row's whole room.
    if (folder != nullptr && folder->Pictures < 0) {
        row = Shortened(g, folder->Name, "", Scaled(g, StripWidth - 2 * StripMargin));
    } else if (folder != nullptr) {
        std::string tail = CountSeparator + std::to_string(folder->Pictures);
        // The number of cards is added just when the folder's pictures give a smaller board than
        // the full one.
        if (const std::int64_t cards = BoardCardsFor(folder->Pictures, FullBoardCards); cards < FullBoardCards) {
            tail += CountSeparator + WithPlaceholder(TextOf(g, "tMenuPICTURECARDS", "%1 cards"), std::to_string(cards));
        }
        // The tail stays whole and the name alone is shortened, so the counts remain readable
        // beside a long folder name.
        row = Shortened(g, folder->Name, tail, Scaled(g, StripWidth - 2 * StripMargin)) + tail;
    }
    StripSprite(g, SpritePicturesChoice, {row}, TextColour, 0);
}

void RenderPicturesNote(GameState& g, const char* key, const char* english, const std::string& name)
{
    const std::string text = WithPlaceholder(TextOf(g, key, english), name);
    const TextImage size = ScaledImage(g, {TagImageWidth, TagImageHeight});
    const std::int64_t padding = Scaled(g, NotePadding);
    const std::int64_t image = BeginTextImage(g, size.Width, size.Height, 3, TextColour);
    if (image == 0) {
        return;
    }
    g.Text.text_move_to(static_cast<double>(padding), 0.0);
    g.Text.text_draw(text);
    // Room is left on both sides: a text 200 wide at 1x gives 224. The limit keeps the clip inside
    // the sprite when a long name overruns the image.
    const std::int64_t width = std::min(MeasuredWidth(g.Text, text) + 2 * padding, size.Width);
    g.Text.text_end();
    if (ImageToSprite(g, SpritePicturesNote, image, size.Width, size.Height)) {
        g.Sprites.sprite_clip(SpritePicturesNote, 0, 0, width, size.Height);
    }
}

} // namespace glimmer
