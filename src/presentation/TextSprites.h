// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every text drawn ahead of time into a sprite, and the button table.

#include "state/ButtonEntries.h"

#include <cstdint>
#include <iterator>
#include <string>

namespace glimmer {

struct GameState;
struct PhotoFolder;

// Every text sprite, the strips, the dimming sprite and the button entries.
void RenderTextSprites(GameState& g);
// Only the sprites whose texts come from the catalogue, with their entries.
void RenderLabelSprites(GameState& g);
// Loads code when it differs from Language and renders the label sprites again.
void ApplyLanguageChange(GameState& g, const std::string& code);
// The language strip alone, clipped to the row of the current language.
void RenderLanguageStrip(GameState& g);
// The row of the board sizes' strip that shows cards.
std::int64_t CardsStripRow(std::int64_t cards);
// The rows of the players' and the computer's strips that show a setting.
std::int64_t PlayersStripRow(std::int64_t people);
std::int64_t ComputerStripRow(std::int64_t level);
// Shows row r of a strip sprite.
void ClipStrip(GameState& g, int strip, std::int64_t row);

// A player's name, translated: Player 1 to 4, and the computer after the people.
std::string PlayerName(const GameState& g, std::int64_t player);
// While more than one player plays: each player's name and count on their own
// colour, and the mark round the player to play. Nothing for one person.
void RenderPlayerTags(GameState& g);
// The line the end shows with several players: the winner, or those sharing the most.
void RenderOutcome(GameState& g);
// The Pictures row's value: Winter for none, else the folder's name, shortened
// to fit, its count, and the cards of the board it fills when that is not the whole.
void RenderPicturesChoice(GameState& g, const PhotoFolder* folder);
// A short line over the screen's foot, on the panel's colour: the text of key
// (english without it), the folder's name in place of its placeholder.
void RenderPicturesNote(GameState& g, const char* key, const char* english, const std::string& name);
// The most a tag or the outcome line takes, as drawn into their sprites.
constexpr std::int64_t TagImageWidth = 1400;
constexpr std::int64_t TagImageHeight = 40;

// The panel every menu and dialog stands on.
struct PanelOrigin {
    std::int64_t Mx;
    std::int64_t My;
};
// The panel's top-left corner, centred on the screen.
PanelOrigin PanelCorner(GameState& g);
// Every place below is an offset from the panel's corner in 1080p pixels; these
// two put it on the screen at the overlay's scale (presentation/OverlayScale.h).
// Where a thing of the given width (in screen pixels) stands offset inside the
// panel's left edge; in a language read from the right, as far inside its right
// edge: the panel mirrored.
std::int64_t PanelX(GameState& g, std::int64_t offset, std::int64_t width);
// The screen y of a place offset below the panel's top edge.
std::int64_t PanelY(GameState& g, std::int64_t offset);

// Where the entries stand, as offsets from the panel's corner.
// The main menu's entries, top to bottom, from EntryStart on.
constexpr std::int64_t MenuEntryY[] = {150, 230, 310, 390, 480};
// YES and NO of both questions.
constexpr std::int64_t AnswersY = 300;
// The OK of the credits.
constexpr std::int64_t DialogButtonsY = 540;
// OK and CANCEL of the settings, below the last row.
constexpr std::int64_t SettingsButtonsY = 580;
// The settings' OK and CANCEL stand this far inside the panel's left and right
// edges, OK first in reading order.
constexpr std::int64_t DialogButtonInset = 100;
std::int64_t SettingsOkX(GameState& g, std::int64_t width);
std::int64_t SettingsCancelX(GameState& g, std::int64_t width);
// YES and NO stand this far inside the quit question's edges, YES first in reading order.
constexpr std::int64_t AnswerInset = 20;

// The settings rows, top to bottom, RowPitch apart. A new row goes here, into
// SettingsRows below and into the rows of menus/SettingsRows.cpp.
enum SettingsRow : std::int64_t {
    RowLanguage,
    RowMusic,
    RowSoundEffects,
    RowDisplayKind,
    RowWindowSize,
    RowCards,
    RowPlayers,
    RowComputer,
    RowPictures,
    SettingsRowCount,
};
// A row chooses with a left and a right arrow, or ticks a box.
enum class RowControl { Arrows, Box };
struct SettingsRowLook {
    // The label's catalogue key, and the English label for language files older than the key ("": none).
    const char* Label;
    const char* EnglishLabel;
    RowControl Control;
    // The left arrow's entry, or the box's.
    ButtonEntry First;
    // The right arrow's entry; a box has none (EntryCount).
    ButtonEntry Second;
};
constexpr SettingsRowLook SettingsRows[] = {
    {"tMenuLANGUAGE", "", RowControl::Arrows, EntryPreviousLanguage, EntryNextLanguage},
    {"tMenuMUSIC", "", RowControl::Box, EntryMusicBox, EntryCount},
    {"tMenuSOUNDS", "Sound effects", RowControl::Box, EntrySoundBox, EntryCount},
    {"tMenuDISPLAY", "Display", RowControl::Arrows, EntryPreviousKind, EntryNextKind},
    {"tMenuWINDOWSIZE", "Window size", RowControl::Arrows, EntryPreviousSize, EntryNextSize},
    {"tMenuCARDS", "Cards", RowControl::Arrows, EntryFewerCards, EntryMoreCards},
    {"tMenuPLAYERS", "Players", RowControl::Arrows, EntryFewerPlayers, EntryMorePlayers},
    {"tMenuCOMPUTER", "Computer", RowControl::Arrows, EntryWeakerComputer, EntryStrongerComputer},
    {"tMenuPICTURES", "Pictures", RowControl::Arrows, EntryPreviousPictures, EntryNextPictures},
};
static_assert(std::size(SettingsRows) == SettingsRowCount, "one look for each row");

// Where the settings rows lie, as offsets from the panel's corner.
constexpr std::int64_t SettingsBodyX = 74;
constexpr std::int64_t SettingsBodyY = 220;
constexpr std::int64_t FirstRowY = 230;
constexpr std::int64_t RowPitch = 40;
constexpr std::int64_t RowY(std::int64_t row)
{
    return FirstRowY + RowPitch * row;
}
constexpr std::int64_t LeftArrowX = 269;
constexpr std::int64_t RightArrowX = 569;
constexpr std::int64_t StripX = 294;
// An arrow's or a box's entry is this wide and high; its picture stands ControlInset inside it.
constexpr std::int64_t ControlSize = 20;
constexpr std::int64_t ControlInset = 5;
// Where the labels end in a left-to-right panel: the left arrows stand there.
constexpr std::int64_t BodyArrowX = LeftArrowX + ControlInset - SettingsBodyX;
// A row's arrow picture: the one that steps back stands nearer the label and
// points against the reading, left in a left-to-right panel, right in a mirrored one.
struct RowArrow {
    // Inside the panel's edge where reading starts.
    std::int64_t Offset;
    // The picture in the settings body, and the greyed sprite over it when it cannot step.
    int Image;
    int Greyed;
};
RowArrow BackArrow(const GameState& g);
RowArrow ForwardArrow(const GameState& g);
// The screen x of an arrow's picture.
std::int64_t ArrowX(GameState& g, const RowArrow& arrow);

// The image a text sprite is drawn on, in 1080p pixels (the sprite is as many
// times larger as the overlay); a line wider than its image is cut at the image's right edge.
struct TextImage {
    std::int64_t Width;
    std::int64_t Height;
};
// The image at the overlay's scale.
TextImage ScaledImage(const GameState& g, TextImage image);
constexpr TextImage MenuEntryImage{500, 80};
constexpr TextImage ButtonImage{300, 40};
// Word-wrapped, and ended with an ellipsis when it does not fit.
constexpr TextImage QuestionImage{540, 80};
// The credits body, and the settings body with a label for each row.
constexpr TextImage BodyImage{530, 320};
constexpr TextImage SettingsBodyImage{530, 360};
// One row of a strip; a strip holds one such row per text.
constexpr std::int64_t StripWidth = 280;
constexpr std::int64_t StripRowHeight = 30;

// The last row, its label on the settings body, stays clear of OK and CANCEL.
static_assert(RowY(SettingsRowCount - 1) + StripRowHeight <= SettingsButtonsY, "the rows end above OK and CANCEL");
static_assert(RowY(SettingsRowCount - 1) + StripRowHeight <= SettingsBodyY + SettingsBodyImage.Height,
              "every label lies on the settings body");

} // namespace glimmer
