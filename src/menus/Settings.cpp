// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menus/Settings.h"

#include "audio/Music.h"
#include "game/Board.h"
#include "game/Snow.h"
#include "i18n/Catalogue.h"
#include "i18n/StartLanguage.h"
#include "menus/Panel.h"
#include "platform/Platform.h"
#include "presentation/ScreenModes.h"
#include "presentation/Sprites.h"
#include "presentation/TextSprites.h"
#include "state/GameState.h"

#include <algorithm>

namespace glimmer {

namespace {

constexpr std::int64_t ArrowHeight = 20;
constexpr std::int64_t ButtonHeight = 40;

bool Hit(const GameState& g, int entry, std::int64_t x, std::int64_t y, std::int64_t height)
{
    return ButtonHit(g.Buttons[static_cast<std::size_t>(entry)], x, y, height);
}

std::int64_t LastRow(std::size_t count)
{
    return static_cast<std::int64_t>(count) - 1;
}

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

void ClipSizeStrips(GameState& g, std::int64_t row)
{
    ClipStrip(g, SpriteSizeStrip, row);
    ClipStrip(g, SpriteSizeStripGrey, row);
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
    g.ScreenReopened = 0;
    const bool kindChanged = g.PendingGameScreen != g.GameScreen;
    const bool sizeChanged = g.PendingGameScreen == 1 && g.GameScreen == 1 && g.PendingScreenMode != g.ScreenMode;
    if (kindChanged || sizeChanged) {
        g.ScreenReopened = 1;
        ReopenScreen(g, g.PendingGameScreen, g.PendingScreenMode);
        LayOutBoard(g);
        SpawnSnowflakes(g);
    }
}

void Cancel(GameState& g)
{
    g.PendingLanguage = g.Language;
    g.PendingMusic = g.Music;
    g.PendingScreenMode = g.ScreenMode;
    g.PendingGameScreen = g.GameScreen;
    ClipStrip(g, SpriteLanguageStrip, IndexOfLanguage(g, g.PendingLanguage));
    ClipStrip(g, SpriteDisplayStrip, g.GameScreen);
    ClipSizeStrips(g, IndexOfWindowSize(g, g.ScreenMode));
    g.Scene = SceneMenu;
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
    if (next < 0 || next > 2) {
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
    if (g.PendingGameScreen != 1 || !allowed) {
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

void DrawArrowsGreyed(GameState& g, std::int64_t rowY, bool left, bool right)
{
    const PanelOrigin o = PanelCorner(g);
    if (left) {
        g.P.sprite_draw(SpriteLeftOff, o.Mx + LeftArrowX + 5, o.My + rowY + 5);
    }
    if (right) {
        g.P.sprite_draw(SpriteRightOff, o.Mx + RightArrowX + 5, o.My + rowY + 5);
    }
}

} // namespace

void OpenSettings(GameState& g)
{
    g.LanguageIndex = IndexOfLanguage(g, g.Language);
    g.PendingScreenModeIndex = IndexOfWindowSize(g, g.ScreenMode);
    g.PendingLanguage = g.Language;
    g.PendingMusic = g.Music;
    g.PendingGameScreen = g.GameScreen;
    g.PendingScreenMode = g.ScreenMode;
    ClipStrip(g, SpriteLanguageStrip, IndexOfLanguage(g, g.PendingLanguage));
    ClipStrip(g, SpriteDisplayStrip, std::clamp<std::int64_t>(g.PendingGameScreen, 0, 2));
    ClipSizeStrips(g, g.PendingScreenModeIndex);
    g.Scene = SceneSettings;
}

void DrawSettingsOverlay(GameState& g)
{
    Platform& p = g.P;
    const PanelOrigin o = PanelCorner(g);
    DrawPanel(g);
    DrawTitle(g, SpriteSettings);
    p.sprite_draw(SpriteSettingsBody, o.Mx + SettingsBodyX, o.My + SettingsBodyY);
    p.sprite_draw(SpriteOk, o.Mx + 100, o.My + 540);
    p.sprite_draw(SpriteCancel, o.Mx + p.sprite_width(SpriteMenu) - p.sprite_width(SpriteCancel) - 100, o.My + 540);
    p.sprite_draw(SpriteLanguageStrip, o.Mx + StripX, o.My + LanguageRowY);
    DrawArrowsGreyed(g, LanguageRowY, g.LanguageIndex == 0,
                     g.LanguageIndex == LastRow(g.LanguageRows.Rows.size()));
    p.sprite_draw(g.PendingMusic != 0 ? SpriteBoxTicked : SpriteBox, o.Mx + LeftArrowX + 5, o.My + MusicRowY + 5);
    // The display rows: the size row is greyed while the pending kind is not windowed.
    p.sprite_draw(SpriteDisplayStrip, o.Mx + StripX, o.My + DisplayRowY);
    DrawArrowsGreyed(g, DisplayRowY, g.PendingGameScreen <= 0, g.PendingGameScreen >= 2);
    const bool windowed = g.PendingGameScreen == 1;
    p.sprite_draw(windowed ? SpriteSizeStrip : SpriteSizeStripGrey, o.Mx + StripX, o.My + SizeRowY);
    const std::int64_t lastSize = LastRow(g.WindowSizes.size());
    DrawArrowsGreyed(g, SizeRowY, !windowed || g.PendingScreenModeIndex <= 0,
                     !windowed || g.PendingScreenModeIndex >= lastSize);
}

void SettingsClick(GameState& g, std::int64_t x, std::int64_t y)
{
    if (Hit(g, 15, x, y, ButtonHeight)) {
        // The display kind of the click, not the one OK may switch to.
        const bool windowMode = g.GameScreen != 0;
        Apply(g);
        g.Scene = SceneMenu;
        if (windowMode) {
            g.StopEventHandling = true;
            return;
        }
        g.P.sleep_ms(100);
    }
    if (Hit(g, 16, x, y, ButtonHeight)) {
        Cancel(g);
        FullScreenPause(g);
    }
    if (Hit(g, 10, x, y, ArrowHeight)) {
        FullScreenPause(g);
        g.PendingMusic = g.PendingMusic == 1 ? 0 : 1;
    }
    if (Hit(g, 8, x, y, ArrowHeight)) {
        StepLanguage(g, -1);
    }
    if (Hit(g, 9, x, y, ArrowHeight)) {
        StepLanguage(g, +1);
    }
    if (Hit(g, 11, x, y, ArrowHeight)) {
        StepDisplayKind(g, -1);
    }
    if (Hit(g, 12, x, y, ArrowHeight)) {
        StepDisplayKind(g, +1);
    }
    if (Hit(g, 13, x, y, ArrowHeight)) {
        StepWindowSize(g, -1);
    }
    if (Hit(g, 14, x, y, ArrowHeight)) {
        StepWindowSize(g, +1);
    }
}

} // namespace glimmer
