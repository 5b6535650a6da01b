// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The only door between the game and the outside world: one facility each
// for the screen, the window, sprites and drawing into them, input, game
// controllers, images, text, packs, sound, files and the system, and the
// start and end of the process, and the player's own pictures. SDL lives behind them in sdl/, Linux in
// posix/, and tests hand the game fakes.

#include "platform/Controllers.h"
#include "platform/Files.h"
#include "platform/Images.h"
#include "platform/Input.h"
#include "platform/Packs.h"
#include "platform/Photos.h"
#include "platform/Process.h"
#include "platform/Screen.h"
#include "platform/Sound.h"
#include "platform/SpriteDrawing.h"
#include "platform/Sprites.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "platform/Window.h"

namespace glimmer {

// The facilities handed to the game, each as the interface it serves.
struct Facilities {
    ProcessFacility& Process;
    ScreenFacility& Screen;
    WindowFacility& Window;
    SpriteFacility& Sprites;
    SpriteDrawingFacility& Drawing;
    InputFacility& Input;
    ControllerFacility& Controllers;
    ImageFacility& Images;
    TextFacility& Text;
    PackFacility& Packs;
    SoundFacility& Sound;
    FileFacility& Files;
    SystemFacility& System;
    PhotoFacility& Photos;
};

} // namespace glimmer
