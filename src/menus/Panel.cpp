// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menus/Panel.h"

#include "platform/Facilities.h"
#include "presentation/OverlayScale.h"
#include "presentation/Sprites.h"
#include "presentation/TextSprites.h"
#include "state/DisplayKind.h"
#include "state/GameState.h"

namespace glimmer {

void DrawPanel(GameState& g)
{
    const PanelOrigin o = PanelCorner(g);
    g.Sprites.sprite_draw_blended(SpriteDimming, 0, 0, 128);
    const std::int64_t shadow = Scaled(g, PanelShadowOffset);
    g.Sprites.sprite_draw_blended(SpriteMenuShadow, o.Mx + shadow, o.My + shadow, 128);
    g.Sprites.sprite_draw_blended(SpriteMenu, o.Mx, o.My, 255);
}

void DrawCentred(GameState& g, int sprite, std::int64_t y)
{
    g.Sprites.sprite_draw(sprite, (g.ScreenWidth - g.Sprites.sprite_width(sprite)) / 2, y);
}

void DrawTitle(GameState& g, int titleSprite)
{
    DrawCentred(g, titleSprite, PanelY(g, TitleY));
    DrawCentred(g, SpriteGradient, PanelY(g, TitleBarY));
}

void FullScreenPause(GameState& g)
{
    if (g.GameScreen == DisplayFullScreen) {
        g.System.sleep_ms(ClickPauseMs);
    }
}

AfterClick BackToMenu(GameState& g)
{
    FullScreenPause(g);
    g.Scene = SceneMenu;
    return AfterClick::Stop;
}

} // namespace glimmer
