// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menus/CreditsScreen.h"

#include "menus/Panel.h"
#include "platform/Facilities.h"
#include "presentation/OverlayScale.h"
#include "presentation/Sprites.h"
#include "presentation/TextSprites.h"
#include "state/GameState.h"

namespace glimmer {

void DrawCreditsOverlay(GameState& g)
{
    const PanelOrigin o = PanelCorner(g);
    DrawPanel(g);
    DrawTitle(g, SpriteCredits);
    g.Sprites.sprite_draw(SpriteCreditsBody, o.Mx + Scaled(g, SettingsBodyX), PanelY(g, SettingsBodyY));
    DrawCentred(g, SpriteOk, PanelY(g, DialogButtonsY));
}

std::vector<SceneItem> CreditsItems(GameState& g)
{
    return {TextItem(g, EntryCreditsOk, ButtonImage.Height, BackToMenu, 0, 0)};
}

} // namespace glimmer
