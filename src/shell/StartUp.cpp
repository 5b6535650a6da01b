#include "shell/StartUp.h"

#include "config/Directories.h"
#include "config/Log.h"
#include "ending/Ending.h"
#include "game/Board.h"
#include "game/Snow.h"
#include "i18n/Catalogue.h"
#include "i18n/StartLanguage.h"
#include "platform/Platform.h"
#include "presentation/AssetLoading.h"
#include "presentation/ScreenModes.h"
#include "presentation/TextSprites.h"
#include "state/GameState.h"

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

namespace glimmer {

namespace {

void LoadFonts(GameState& g)
{
    g.P.font_load(0, "Arial Black", 40, true);
    g.P.font_load(1, "Arial Black", 14, false);
    g.P.font_load(3, "Arial Black", 20, false);
    g.P.font_load(2, "Arial Black", 11, false);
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
    StartFacility(g, g.P.sprite_init(), "InitSprite:", "Sprite");
    StartFacility(g, g.P.keyboard_init(), "InitKeyboard:", "Keyboard");
    StartFacility(g, g.P.mouse_init(), "InitMouse:", "Mouse");
    StartFacility(g, g.P.sound_init(), "InitSound:", "Sound");
}

// The entries the music step and the picture step will unpack, in their order.
std::vector<std::string> AssetsAhead()
{
    std::vector<std::string> names = {"music.ogg", "background.jpg", "back.png", "shadow.png"};
    for (int n = 1; n <= 24; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "card%02d.png", n);
        names.emplace_back(name);
    }
    names.insert(names.end(), {"menu.png", "menushadow.png", "well done shadow.png", "well done.png", "gradient.png",
                               "pointer.png", "left.png", "left off.png", "right.png", "right off.png", "box.png",
                               "boxx.png", "snowflake.png", "logo gk.png", "logo qfw.png"});
    return names;
}

} // namespace

void StartUp(GameState& g)
{
    std::setlocale(LC_ALL, "");
    g.P.platform_init();
    // The containers and start values are those of a fresh GameState.
    FillBoard(g);
    LoadFonts(g);
    SettleDirectories(g);
    // The data pack's place is known now: its decoding can run beside the rest of start-up.
    g.P.decode_ahead(g.GameDir + "GlimmerdeckData.zelk", AssetsAhead());
    SwitchLogOn(g);
    LogInitialSettings(g);
    ChooseStartLanguage(g);
    StartFacilities(g);
    ListWindowSizes(g);
    ChooseScreenSize(g, true);
    ShuffleBoard(g);
    LayOutBoard(g);
    SpawnSnowflakes(g);
    LoadMusic(g);
    OpenGameScreen(g);
    if (!g.ScreenOpen) {
        FatalError(g, TextOf(g, "tErrorSCREEN"));
    }
    LoadPictures(g);
    RenderTextSprites(g);
}

} // namespace glimmer
