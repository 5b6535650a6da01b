#include "shell/Shutdown.h"

#include "audio/Music.h"
#include "config/Log.h"
#include "config/Preferences.h"
#include "i18n/Catalogue.h"
#include "platform/Platform.h"
#include "shell/GameState.h"

#include <cstdlib>

namespace glimmer {

void Shutdown(GameState& g)
{
    WritePreferences(g, g.SaveTo);
    FadeOutMusic(g);
    EndProgram(g);
}

void FatalError(GameState& g, const std::string& text)
{
    g.P.message_box("Glimmerdeck::" + TextOf(g, "tErrorERROR"), text);
    EndProgram(g);
}

void AssetFailure(GameState& g, const std::string& name)
{
    LogOutcome(g, "Load asset (" + name + "):", false);
    g.P.screen_close();
    if (g.GameScreen == 1 || g.GameScreen == 2) {
        g.P.window_close();
    }
    FatalError(g, TextOf(g, "tErrorASSET"));
}

void EndProgram(GameState& g)
{
    CloseLog(g);
    g.P.platform_release();
    g.P.end_process(0);
    std::abort(); // a platform whose end returns must not run on
}

} // namespace glimmer
