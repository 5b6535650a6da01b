// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/StartUp.h"

#include "config/Directories.h"
#include "config/Log.h"
#include "ending/Ending.h"
#include "game/Board.h"
#include "game/PictureDeck.h"
#include "game/Snow.h"
#include "i18n/Catalogue.h"
#include "i18n/StartLanguage.h"
#include "platform/Facilities.h"
#include "presentation/AssetLoading.h"
#include "presentation/ScreenModes.h"
#include "presentation/TextSprites.h"
#include "state/GameState.h"

#include <clocale>

namespace glimmer {

namespace {

void LoadFonts(GameState& g)
{
    g.Text.font_load(0, "Arial Black", 40, true);
    g.Text.font_load(1, "Arial Black", 14, false);
    g.Text.font_load(3, "Arial Black", 20, false);
    g.Text.font_load(2, "Arial Black", 11, false);
}

// A facility that will not start ends the program with its name.
void StartFacility(GameState& g, bool started, const std::string& label, const std::string& name)
{
    LogOutcome(g, label, started);
    if (!started) {
        FatalError(g, TextOf(g, "tErrorSUBSYSTEM") + "  : " + name);
    }
}

void StartFacilities(GameState& g)
{
    StartFacility(g, g.Process.sprite_init(), "InitSprite:", "Sprite");
    StartFacility(g, g.Process.keyboard_init(), "InitKeyboard:", "Keyboard");
    StartFacility(g, g.Process.mouse_init(), "InitMouse:", "Mouse");
    StartFacility(g, g.Process.sound_init(), "InitSound:", "Sound");
}

} // namespace

void StartUp(GameState& g)
{
    std::setlocale(LC_ALL, "");
    g.Process.platform_init();
    // The containers and start values are those of a fresh GameState.
    FillBoard(g);
    LoadFonts(g);
    SettleDirectories(g);
    // The data pack's place is known now: its decoding can run beside the rest of start-up.
    DecodeAssetsAhead(g);
    SwitchLogOn(g);
    LogInitialSettings(g);
    ChooseStartLanguage(g);
    StartFacilities(g);
    ListWindowSizes(g);
    ChooseScreenSize(g, true);
    ShuffleFirstBoard(g);
    LayOutBoard(g);
    SpawnSnowflakes(g);
    LoadMusic(g);
    OpenGameScreen(g);
    if (!g.ScreenOpen) {
        FatalError(g, TextOf(g, "tErrorSCREEN"));
    }
    LoadPictures(g);
    LoadSoundEffects(g);
    RenderTextSprites(g);
    StartLookingForPictures(g);
}

} // namespace glimmer
