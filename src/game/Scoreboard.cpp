// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Scoreboard.h"

#include "i18n/ReadingDirection.h"
#include "platform/Facilities.h"
#include "presentation/OverlayScale.h"
#include "presentation/Sprites.h"
#include "presentation/TextSprites.h"
#include "state/GameState.h"

#include <algorithm>

namespace glimmer {

namespace {

struct Place {
    std::int64_t X, Y, Width, Height;
};

// The room kept round what stands in the band.
std::int64_t Margin(std::int64_t band)
{
    return band / 8;
}

// A sprite's own width, whatever it was last zoomed to.
// The tags are drawn at the overlay's scale, so they stay sharp when zoomed into a band of a large screen.
std::int64_t NaturalHeight(const GameState& g)
{
    return Scaled(g, TagImageHeight);
}

std::int64_t NaturalWidth(GameState& g, int sprite)
{
    g.Sprites.sprite_clip(sprite, 0, 0, Scaled(g, TagImageWidth), NaturalHeight(g));
    return g.Sprites.sprite_width(sprite);
}

// A sprite drawn height high, as wide as its letters keep their shape.
void DrawScaled(GameState& g, int sprite, const Place& at, std::int64_t intensity)
{
    g.Sprites.sprite_zoom(sprite, at.Width, at.Height);
    g.Sprites.sprite_draw_blended(sprite, at.X, at.Y, intensity);
}

void DrawMark(GameState& g, const Place& tag)
{
    const std::int64_t t = std::max<std::int64_t>(2, tag.Height / 12);
    const std::int64_t outer = tag.Width + 2 * t;
    g.Sprites.sprite_zoom(SpriteTurnMark, outer, t);
    g.Sprites.sprite_draw_blended(SpriteTurnMark, tag.X - t, tag.Y - t, 255);
    g.Sprites.sprite_draw_blended(SpriteTurnMark, tag.X - t, tag.Y + tag.Height, 255);
    g.Sprites.sprite_zoom(SpriteTurnMark, t, tag.Height);
    g.Sprites.sprite_draw_blended(SpriteTurnMark, tag.X - t, tag.Y, 255);
    g.Sprites.sprite_draw_blended(SpriteTurnMark, tag.X + tag.Width, tag.Y, 255);
}

} // namespace

std::int64_t ScoreboardHeight(const GameState& g)
{
    return PlayerCount(g) > 1 ? g.ScreenHeight / ScoreboardShare : 0;
}

void DrawScoreboard(GameState& g)
{
    const std::int64_t band = ScoreboardHeight(g);
    if (band == 0) {
        return;
    }
    const std::int64_t players = PlayerCount(g);
    const std::int64_t cell = g.ScreenWidth / players;
    const std::int64_t margin = Margin(band);
    std::int64_t widest = 1;
    for (std::int64_t player = 0; player < players; ++player) {
        widest = std::max(widest, NaturalWidth(g, SpriteFirstPlayerTag + static_cast<int>(player)));
    }
    // Every tag alike in height, as high as the band allows and narrow enough for its share of the width.
    const std::int64_t height = std::min(band - 2 * margin, NaturalHeight(g) * (cell - 2 * margin) / widest);
    const bool fromRight = ReadsRightToLeft(g);
    for (std::int64_t player = 0; player < players; ++player) {
        const int sprite = SpriteFirstPlayerTag + static_cast<int>(player);
        const std::int64_t width = NaturalWidth(g, sprite) * height / NaturalHeight(g);
        const std::int64_t seat = fromRight ? players - 1 - player : player;
        const Place tag{seat * cell + (cell - width) / 2, g.ScreenHeight - band + (band - height) / 2, width, height};
        const bool toPlay = player == g.PlayerToPlay && g.GameStarted != 0;
        DrawScaled(g, sprite, tag, toPlay || g.GameStarted == 0 ? 255 : WaitingPlayerIntensity);
        if (toPlay) {
            DrawMark(g, tag);
        }
    }
}

void DrawOutcome(GameState& g)
{
    const std::int64_t band = ScoreboardHeight(g);
    if (band == 0) {
        return;
    }
    DrawScoreboard(g);
    const std::int64_t margin = Margin(band);
    const std::int64_t natural = std::max<std::int64_t>(1, NaturalWidth(g, SpriteOutcome));
    const std::int64_t height = std::min(band - 2 * margin, NaturalHeight(g) * (g.ScreenWidth - 2 * margin) / natural);
    const std::int64_t width = natural * height / NaturalHeight(g);
    DrawScaled(g, SpriteOutcome, {(g.ScreenWidth - width) / 2, g.ScreenHeight - band - height - margin, width, height},
               255);
}

} // namespace glimmer
