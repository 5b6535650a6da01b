// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menus/SettingsRows.h"

#include "game/PictureDeck.h"
#include "i18n/Catalogue.h"
#include "i18n/ReadingDirection.h"
#include "menus/Panel.h"
#include "platform/Facilities.h"
#include "presentation/OverlayScale.h"
#include "presentation/Sprites.h"
#include "presentation/TextSprites.h"
#include "state/DisplayKind.h"
#include "state/GameState.h"

#include <iterator>
#include <utility>

namespace glimmer {

namespace {

std::int64_t LastRow(std::size_t count)
{
    return static_cast<std::int64_t>(count) - 1;
}

// Moves the language cursor one row by step, when the pending row and the cursor allow it.
void StepLanguage(GameState& g, std::int64_t step)
{
    auto& rows = g.LanguageRows;
    const std::int64_t last = LastRow(rows.Rows.size());
    const bool allowed = step < 0 ? g.LanguageIndex > 0 : g.LanguageIndex < last;
    if (!allowed) {
        return;
    }
    FullScreenPause(g);
    const std::int64_t next = rows.Cursor + step;
    if (next < 0 || next > last) {
        return;
    }
    rows.Cursor = next;
    g.LanguageIndex += step;
    g.PendingLanguage = rows.Rows[static_cast<std::size_t>(next)].Code;
    ClipStrip(g, SpriteLanguageStrip, IndexOfLanguage(g, g.PendingLanguage));
}

void StepDisplayKind(GameState& g, std::int64_t step)
{
    const std::int64_t next = g.PendingGameScreen + step;
    if (next < FirstDisplayKind || next > LastDisplayKind) {
        return;
    }
    FullScreenPause(g);
    g.PendingGameScreen = next;
    ClipStrip(g, SpriteDisplayStrip, next);
}

void StepWindowSize(GameState& g, std::int64_t step)
{
    const std::int64_t last = LastRow(g.WindowSizes.size());
    const bool allowed = step < 0 ? g.PendingScreenModeIndex > 0 : g.PendingScreenModeIndex < last;
    if (g.PendingGameScreen != DisplayWindowed || !allowed) {
        return;
    }
    const std::int64_t next = g.WindowSizesCursor + step;
    if (next < 0 || next > last) {
        return;
    }
    FullScreenPause(g);
    g.WindowSizesCursor = next;
    g.PendingScreenModeIndex += step;
    g.PendingScreenMode = g.WindowSizes[static_cast<std::size_t>(next)];
    ClipSizeStrips(g, g.PendingScreenModeIndex);
}

// Through BoardSizes; the choice waits for the next deal.
void StepCards(GameState& g, std::int64_t step)
{
    const std::int64_t next = CardsStripRow(g.PendingCards) + step;
    if (next < 0 || next > LastRow(std::size(BoardSizes))) {
        return;
    }
    FullScreenPause(g);
    g.PendingCards = BoardSizes[next];
    ClipStrip(g, SpriteCardsStrip, next);
}

// A pending value stepped within low and high, its strip following; the
// choice waits for the next deal.
void StepWithin(GameState& g, std::int64_t& pending, std::int64_t step, std::int64_t low, std::int64_t high, int strip,
                std::int64_t (*stripRow)(std::int64_t))
{
    const std::int64_t next = pending + step;
    if (next < low || next > high) {
        return;
    }
    FullScreenPause(g);
    pending = next;
    ClipStrip(g, strip, stripRow(next));
}

// One to four people.
void StepPlayers(GameState& g, std::int64_t step)
{
    StepWithin(g, g.PendingPlayers, step, FewestPeople, MostPeople, SpritePlayersStrip, PlayersStripRow);
}

// Off, then the three strengths.
void StepComputerLevel(GameState& g, std::int64_t step)
{
    StepWithin(g, g.PendingComputer, step, ComputerOff, StrongestComputer, SpriteComputerStrip, ComputerStripRow);
}

// Winter, then the folders with enough pictures; the choice waits for the next deal.
void StepPictures(GameState& g, std::int64_t step)
{
    const std::vector<PhotoFolder> choices = PictureChoices(g);
    const std::int64_t next = PendingPicturesRow(g) + step;
    if (next < 0 || next > static_cast<std::int64_t>(choices.size())) {
        return;
    }
    FullScreenPause(g);
    g.PendingPictures = next == 0 ? std::string() : choices[static_cast<std::size_t>(next - 1)].Path;
    ShowPendingPictures(g);
}

// Where a row's box picture stands.
Area BoxPicture(GameState& g, std::int64_t row)
{
    const std::int64_t width = g.Sprites.sprite_width(SpriteBox);
    return {PanelX(g, LeftArrowX + ControlInset, width), PanelY(g, RowY(row) + ControlInset), width,
            g.Sprites.sprite_height(SpriteBox)};
}

void DrawStrip(GameState& g, int strip, std::int64_t row)
{
    g.Sprites.sprite_draw(strip, PanelX(g, StripX, Scaled(g, StripWidth)), PanelY(g, RowY(row)));
}

// Greys the arrow that steps back, the one that steps forward, or both.
void DrawArrowsGreyed(GameState& g, std::int64_t row, bool back, bool forward)
{
    const std::int64_t y = PanelY(g, RowY(row) + ControlInset);
    for (const auto& [arrow, greyed] : {std::pair{BackArrow(g), back}, std::pair{ForwardArrow(g), forward}}) {
        if (greyed) {
            g.Sprites.sprite_draw(arrow.Greyed, ArrowX(g, arrow), y);
        }
    }
}

void DrawLanguage(GameState& g)
{
    DrawStrip(g, SpriteLanguageStrip, RowLanguage);
    DrawArrowsGreyed(g, RowLanguage, g.LanguageIndex == 0, g.LanguageIndex == LastRow(g.LanguageRows.Rows.size()));
}

// A box row's box, ticked while its pending setting is on.
template <std::int64_t Row, std::int64_t GameState::*Pending>
void DrawBox(GameState& g)
{
    const Area box = BoxPicture(g, Row);
    g.Sprites.sprite_draw(g.*Pending != 0 ? SpriteBoxTicked : SpriteBox, box.X, box.Y);
}

void DrawDisplayKind(GameState& g)
{
    DrawStrip(g, SpriteDisplayStrip, RowDisplayKind);
    DrawArrowsGreyed(g, RowDisplayKind, g.PendingGameScreen <= FirstDisplayKind,
                     g.PendingGameScreen >= LastDisplayKind);
}

// Greyed while the pending kind is not windowed.
void DrawWindowSize(GameState& g)
{
    const bool windowed = g.PendingGameScreen == DisplayWindowed;
    DrawStrip(g, windowed ? SpriteSizeStrip : SpriteSizeStripGrey, RowWindowSize);
    const std::int64_t lastSize = LastRow(g.WindowSizes.size());
    DrawArrowsGreyed(g, RowWindowSize, !windowed || g.PendingScreenModeIndex <= 0,
                     !windowed || g.PendingScreenModeIndex >= lastSize);
}

void DrawCards(GameState& g)
{
    DrawStrip(g, SpriteCardsStrip, RowCards);
    const std::int64_t row = CardsStripRow(g.PendingCards);
    DrawArrowsGreyed(g, RowCards, row <= 0, row >= LastRow(std::size(BoardSizes)));
}

void DrawPlayers(GameState& g)
{
    DrawStrip(g, SpritePlayersStrip, RowPlayers);
    DrawArrowsGreyed(g, RowPlayers, g.PendingPlayers <= FewestPeople, g.PendingPlayers >= MostPeople);
}

void DrawComputer(GameState& g)
{
    DrawStrip(g, SpriteComputerStrip, RowComputer);
    DrawArrowsGreyed(g, RowComputer, g.PendingComputer <= ComputerOff, g.PendingComputer >= StrongestComputer);
}

void DrawPictures(GameState& g)
{
    DrawStrip(g, SpritePicturesChoice, RowPictures);
    const std::int64_t row = PendingPicturesRow(g);
    DrawArrowsGreyed(g, RowPictures, row <= 0, row >= PictureChoiceCount(g));
}

// Every control under the pointer takes a click, so the rows let it go on.
template <void (*Step)(GameState&, std::int64_t), std::int64_t By>
AfterClick Arrow(GameState& g)
{
    Step(g, By);
    return AfterClick::GoOn;
}

template <std::int64_t GameState::*Pending>
AfterClick TickBox(GameState& g)
{
    FullScreenPause(g);
    g.*Pending = g.*Pending == 1 ? 0 : 1;
    return AfterClick::GoOn;
}

// What each row of SettingsRows shows and does: the box's click, or the left
// and the right arrow's.
struct RowActions {
    void (*Draw)(GameState& g);
    ClickAction First;
    ClickAction Second;
};

constexpr RowActions Rows[] = {
    {DrawLanguage, Arrow<StepLanguage, -1>, Arrow<StepLanguage, +1>},
    {DrawBox<RowMusic, &GameState::PendingMusic>, TickBox<&GameState::PendingMusic>, nullptr},
    {DrawBox<RowSoundEffects, &GameState::PendingSounds>, TickBox<&GameState::PendingSounds>, nullptr},
    {DrawDisplayKind, Arrow<StepDisplayKind, -1>, Arrow<StepDisplayKind, +1>},
    {DrawWindowSize, Arrow<StepWindowSize, -1>, Arrow<StepWindowSize, +1>},
    {DrawCards, Arrow<StepCards, -1>, Arrow<StepCards, +1>},
    {DrawPlayers, Arrow<StepPlayers, -1>, Arrow<StepPlayers, +1>},
    {DrawComputer, Arrow<StepComputerLevel, -1>, Arrow<StepComputerLevel, +1>},
    {DrawPictures, Arrow<StepPictures, -1>, Arrow<StepPictures, +1>},
};
static_assert(std::size(Rows) == SettingsRowCount, "one behaviour for each row");

// A row with arrows is ringed from the back arrow's entry to as far past the
// forward arrow's picture, as high as the strip between them; a box row round
// its box. The arrow keys take the arrows as they stand on the screen.
SceneItem RowItem(GameState& g, std::int64_t row)
{
    const SettingsRowLook& look = SettingsRows[row];
    const RowActions& does = Rows[row];
    if (look.Control == RowControl::Box) {
        return {{EntryArea(g, look.First, ControlSize), does.First}, {}, {}, BoxPicture(g, row), 0, row};
    }
    const std::int64_t ringWidth =
        Scaled(g, RightArrowX + 2 * ControlInset) + g.Images.image_width(ImageRight) - Scaled(g, LeftArrowX);
    const Area ring{PanelX(g, LeftArrowX, ringWidth), PanelY(g, RowY(row)), ringWidth, Scaled(g, StripRowHeight)};
    const Control back{EntryArea(g, look.First, ControlSize), does.First};
    const Control forward{EntryArea(g, look.Second, ControlSize), does.Second};
    if (ReadsRightToLeft(g)) {
        return {{}, forward, back, ring, 0, row};
    }
    return {{}, back, forward, ring, 0, row};
}

} // namespace

void DrawSettingsRows(GameState& g)
{
    for (const RowActions& row : Rows) {
        row.Draw(g);
    }
}

std::vector<SceneItem> SettingsRowItems(GameState& g)
{
    std::vector<SceneItem> items;
    for (std::int64_t row = 0; row < SettingsRowCount; ++row) {
        items.push_back(RowItem(g, row));
    }
    return items;
}

void ClipSizeStrips(GameState& g, std::int64_t row)
{
    ClipStrip(g, SpriteSizeStrip, row);
    ClipStrip(g, SpriteSizeStripGrey, row);
}

} // namespace glimmer
