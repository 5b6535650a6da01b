// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menus/Settings.h"

#include "audio/Music.h"
#include "game/Board.h"
#include "game/PictureDeck.h"
#include "game/Snow.h"
#include "i18n/Catalogue.h"
#include "i18n/ReadingDirection.h"
#include "i18n/StartLanguage.h"
#include "menus/Panel.h"
#include "menus/SettingsRows.h"
#include "platform/Facilities.h"
#include "presentation/OverlayScale.h"
#include "presentation/ScreenModes.h"
#include "presentation/Sprites.h"
#include "presentation/TextSprites.h"
#include "state/DisplayKind.h"
#include "state/GameState.h"

#include <algorithm>

namespace glimmer {

namespace {

// Position of ScreenMode in WindowSizes, leaving the cursor there (or on the last).
std::int64_t IndexOfWindowSize(GameState& g, const std::string& size)
{
    for (std::size_t i = 0; i < g.WindowSizes.size(); ++i) {
        g.WindowSizesCursor = static_cast<std::int64_t>(i);
        if (g.WindowSizes[i] == size) {
            return g.WindowSizesCursor;
        }
    }
    return 0;
}

void Apply(GameState& g)
{
    ApplyLanguageChange(g, g.PendingLanguage);
    if (g.Music == 1 && g.PendingMusic == 0) {
        StopMusic(g);
        g.Music = 0;
    } else if (g.Music == 0 && g.PendingMusic == 1) {
        StartMusic(g);
        g.Music = 1;
    }
    g.Sounds = g.PendingSounds;
    // Taken up by the next deal: the board lying out keeps its size.
    g.Cards = g.PendingCards;
    g.Players = g.PendingPlayers;
    g.Computer = g.PendingComputer;
    g.Pictures = g.PendingPictures;
    PicturesChosen(g);
    g.ScreenReopened = 0;
    const bool kindChanged = g.PendingGameScreen != g.GameScreen;
    const bool sizeChanged = g.PendingGameScreen == DisplayWindowed && g.GameScreen == DisplayWindowed &&
                             g.PendingScreenMode != g.ScreenMode;
    if (kindChanged || sizeChanged) {
        g.ScreenReopened = 1;
        ReopenScreen(g, g.PendingGameScreen, g.PendingScreenMode);
        LayOutBoard(g);
        RemakePictureFaces(g);
        SpawnSnowflakes(g);
    }
}

void Cancel(GameState& g)
{
    g.PendingLanguage = g.Language;
    g.PendingMusic = g.Music;
    g.PendingSounds = g.Sounds;
    g.PendingScreenMode = g.ScreenMode;
    g.PendingGameScreen = g.GameScreen;
    g.PendingCards = g.Cards;
    g.PendingPlayers = g.Players;
    g.PendingComputer = g.Computer;
    g.PendingPictures = g.Pictures;
    ClipStrip(g, SpriteLanguageStrip, IndexOfLanguage(g, g.PendingLanguage));
    ClipStrip(g, SpriteDisplayStrip, g.GameScreen);
    ClipSizeStrips(g, IndexOfWindowSize(g, g.ScreenMode));
    ClipStrip(g, SpriteCardsStrip, CardsStripRow(g.Cards));
    ClipStrip(g, SpritePlayersStrip, PlayersStripRow(g.Players));
    ClipStrip(g, SpriteComputerStrip, ComputerStripRow(g.Computer));
    g.Scene = SceneMenu;
}

AfterClick Ok(GameState& g)
{
    // The display kind of the click, not the one OK may switch to.
    const bool windowMode = g.GameScreen != DisplayFullScreen;
    Apply(g);
    g.Scene = SceneMenu;
    if (windowMode) {
        g.StopEventHandling = true;
        return AfterClick::Stop;
    }
    g.System.sleep_ms(ClickPauseMs);
    return AfterClick::GoOn;
}

AfterClick CancelChoices(GameState& g)
{
    Cancel(g);
    FullScreenPause(g);
    return AfterClick::GoOn;
}

// On the line below the rows, OK first in reading order.
std::vector<SceneItem> ButtonItems(GameState& g)
{
    const std::int64_t okColumn = ReadsRightToLeft(g) ? 1 : 0;
    return {TextItem(g, EntrySettingsOk, ButtonImage.Height, Ok, okColumn, SettingsRowCount),
            TextItem(g, EntrySettingsCancel, ButtonImage.Height, CancelChoices, 1 - okColumn, SettingsRowCount)};
}

} // namespace

void OpenSettings(GameState& g)
{
    g.LanguageIndex = IndexOfLanguage(g, g.Language);
    g.PendingScreenModeIndex = IndexOfWindowSize(g, g.ScreenMode);
    g.PendingLanguage = g.Language;
    g.PendingMusic = g.Music;
    g.PendingSounds = g.Sounds;
    g.PendingGameScreen = g.GameScreen;
    g.PendingScreenMode = g.ScreenMode;
    g.PendingCards = g.Cards;
    g.PendingPlayers = g.Players;
    g.PendingComputer = g.Computer;
    g.PendingPictures = g.Pictures;
    ClipStrip(g, SpriteLanguageStrip, IndexOfLanguage(g, g.PendingLanguage));
    ClipStrip(g, SpriteDisplayStrip, std::clamp<std::int64_t>(g.PendingGameScreen, FirstDisplayKind, LastDisplayKind));
    ClipSizeStrips(g, g.PendingScreenModeIndex);
    ClipStrip(g, SpriteCardsStrip, CardsStripRow(g.PendingCards));
    ClipStrip(g, SpritePlayersStrip, PlayersStripRow(g.PendingPlayers));
    ClipStrip(g, SpriteComputerStrip, ComputerStripRow(g.PendingComputer));
    ShowPendingPictures(g);
    g.Scene = SceneSettings;
}

void DrawSettingsOverlay(GameState& g)
{
    const PanelOrigin o = PanelCorner(g);
    const std::int64_t buttonsY = PanelY(g, SettingsButtonsY);
    DrawPanel(g);
    DrawTitle(g, SpriteSettings);
    g.Sprites.sprite_draw(SpriteSettingsBody, o.Mx + Scaled(g, SettingsBodyX), PanelY(g, SettingsBodyY));
    g.Sprites.sprite_draw(SpriteOk, SettingsOkX(g, g.Sprites.sprite_width(SpriteOk)), buttonsY);
    g.Sprites.sprite_draw(SpriteCancel, SettingsCancelX(g, g.Sprites.sprite_width(SpriteCancel)), buttonsY);
    DrawSettingsRows(g);
}

std::vector<SceneItem> SettingsItems(GameState& g)
{
    std::vector<SceneItem> items = SettingsRowItems(g);
    for (const SceneItem& button : ButtonItems(g)) {
        items.push_back(button);
    }
    return items;
}

void SettingsClick(GameState& g, std::int64_t x, std::int64_t y)
{
    // OK and CANCEL come first: OK in a window ends the click, and otherwise the
    // rows are looked at where OK may have laid them out anew.
    if (ClickItems(g, ButtonItems, x, y) == AfterClick::Stop) {
        return;
    }
    ClickItems(g, SettingsRowItems, x, y);
}

} // namespace glimmer
