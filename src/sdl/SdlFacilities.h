// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real facilities and their one owner: SDL2 for the screen, sprites,
// input and sound, SDL2_image for pictures, pango and cairo for text, and the
// shared Linux pieces for packs, files, clock, chance and machine facts. The
// owner builds them in order, hands them to the game as their interfaces,
// and serves start-up and the end of the process itself.

#include "platform/Facilities.h"
#include "posix/PackTable.h"
#include "posix/PosixFiles.h"
#include "posix/PosixSystem.h"
#include "sdl/images/DecodeAhead.h"
#include "sdl/images/SdlImages.h"
#include "sdl/input/SdlEvents.h"
#include "sdl/photos/SdlPhotos.h"
#include "sdl/screen/FrameComposer.h"
#include "sdl/screen/SdlScreen.h"
#include "sdl/screen/SdlSprites.h"
#include "sdl/sound/SdlSound.h"
#include "sdl/text/SdlText.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace glimmer {

class SdlFacilities final : public ProcessFacility {
public:
    SdlFacilities();
    SdlFacilities(const SdlFacilities&) = delete;
    SdlFacilities& operator=(const SdlFacilities&) = delete;
    ~SdlFacilities() override;

    // Every facility, as the game holds it.
    Facilities Hand();
    // The workers decoding ahead, while there are any.
    DecodeAhead* DecodingAhead() const { return Ahead.get(); }

    void platform_init() override;
    void decode_ahead(const std::string& packPath, const std::vector<std::string>& names) override;
    bool sprite_init() override;
    bool keyboard_init() override;
    bool mouse_init() override;
    bool sound_init() override;
    void platform_release() override;
    [[noreturn]] void end_process(int status) override;
    void on_display_lost(std::function<void()> action) override;
    void message_box(const std::string& title, const std::string& text) override;

private:
    // Stops the workers decoding ahead and takes what they made away from
    // those who would take from it.
    void StopDecodingAhead();
    // The connection to the X server is gone: the game's action, then the end.
    [[noreturn]] static void DisplayLost();

    bool ControllersStarted = false;
    // Once the display has gone, nothing may ask it anything again.
    bool DisplayGone = false;
    std::function<void()> DisplayLostAction;
    PosixSystem System;
    PosixFiles Files;
    PackTable Packs;
    SdlImages Images;
    SdlText Text{Images};
    SdlSound Sound;
    FrameComposer Frame;
    SdlSprites Sprites{Frame, Images};
    SdlEvents Events;
    SdlScreen Screen{Frame, Sprites, Events};
    std::unique_ptr<DecodeAhead> Ahead;
    SdlPhotos Photos{Sprites, System};
};

} // namespace glimmer
