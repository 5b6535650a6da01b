#include "platform/sdl/SdlPlatform.h"
#include "shell/Game.h"

int main(int argc, char** argv)
{
    glimmer::SdlPlatform platform;
    return glimmer::RunGame(platform, argc, argv);
}
