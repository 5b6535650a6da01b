#include "shell/Shutdown.h"

#include "audio/Music.h"
#include "config/Preferences.h"
#include "ending/Ending.h"
#include "state/GameState.h"

namespace glimmer {

void Shutdown(GameState& g)
{
    WritePreferences(g, g.SaveTo);
    FadeOutMusic(g);
    EndProgram(g);
}

} // namespace glimmer
