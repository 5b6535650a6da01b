// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardDrawing.h"

#include "game/Scoreboard.h"
#include "platform/Facilities.h"
#include "presentation/OverlayScale.h"
#include "presentation/Sprites.h"
#include "state/GameState.h"

namespace glimmer {

namespace {

// The finishing picture's shadow lies this far right of and below it, in
// 1080p pixels: it is part of the overlay, and grows with its scale.
constexpr std::int64_t WellDoneShadowOffset = 3;

void DrawZoomed(GameState& g, int sprite, std::int64_t x, std::int64_t y, std::int64_t opacity)
{
    g.Sprites.sprite_zoom(sprite, g.CardSize, g.CardSize);
    g.Sprites.sprite_draw_blended(sprite, x, y, opacity);
}

} // namespace

void DrawBoard(GameState& g)
{
    for (int row = 0; row < BoardRows; ++row) {
        for (int column = 0; column < BoardColumns; ++column) {
            const BoardCell& cell = g.Board[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            const std::int64_t x = g.BoardX + (g.CardSize + 10) * column;
            const std::int64_t y = g.BoardY + (g.CardSize + 10) * row;
            const int face = static_cast<int>(cell.Card);
            switch (cell.State) {
            case CellFaceDown:
                DrawZoomed(g, SpriteShadow, x + 3, y + 3, 128);
                DrawZoomed(g, SpriteBack, x, y, 255);
                break;
            case CellFaceUp:
                DrawZoomed(g, SpriteShadow, x + 3, y + 3, 128);
                DrawZoomed(g, face, x, y, 255);
                break;
            case CellFading:
                DrawZoomed(g, SpriteShadow, x + 3, y + 3, g.FadeLevel / 2);
                DrawZoomed(g, face, x, y, g.FadeLevel);
                g.FadeLevel -= 4;
                break;
            default:
                break;
            }
        }
    }
}

void DrawWellDone(GameState& g)
{
    const std::int64_t w = g.Sprites.sprite_width(SpriteWellDone);
    const std::int64_t h = g.Sprites.sprite_height(SpriteWellDone);
    const std::int64_t sw = g.Sprites.sprite_width(SpriteWellDoneShadow);
    const std::int64_t sh = g.Sprites.sprite_height(SpriteWellDoneShadow);
    g.Sprites.sprite_draw_blended(SpriteDimming, 0, 0, g.WellDoneLevel);
    const std::int64_t offset = Scaled(g, WellDoneShadowOffset);
    g.Sprites.sprite_draw_blended(SpriteWellDoneShadow, (g.ScreenWidth - sw) / 2 + offset,
                                  (g.ScreenHeight - sh) / 2 + offset, g.WellDoneLevel);
    const std::int64_t pictureLevel = g.WellDoneLevel == 128 ? 255 : 2 * g.WellDoneLevel;
    g.Sprites.sprite_draw_blended(SpriteWellDone, (g.ScreenWidth - w) / 2, (g.ScreenHeight - h) / 2, pictureLevel);
    DrawOutcome(g);
    if (g.WellDoneLevel != 128) {
        g.WellDoneLevel += 4;
    }
}

} // namespace glimmer
