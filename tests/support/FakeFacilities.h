// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every fake facility at once, for a test that runs the whole game: one list
// of calls across them all, one frame of draws per flip, no window, no sleep,
// and the end of the process as an exception. A test that needs only a few
// facilities builds just those fakes.

#include "platform/Facilities.h"
#include "support/FakeControllers.h"
#include "support/FakeFiles.h"
#include "support/FakeImages.h"
#include "support/FakeInput.h"
#include "support/FakePacks.h"
#include "support/FakePhotos.h"
#include "support/FakeProcess.h"
#include "support/FakeRecord.h"
#include "support/FakeScreen.h"
#include "support/FakeSound.h"
#include "support/FakeSprites.h"
#include "support/FakeSystem.h"
#include "support/FakeText.h"

namespace glimmer::testing {

struct FakeFacilities : FakeRecord {
    FakeFacilities() = default;
    FakeFacilities(const FakeFacilities&) = delete;
    FakeFacilities& operator=(const FakeFacilities&) = delete;

    FakeImages Images{*this};
    FakeText Text{*this, Images};
    FakeSound Sound{*this};
    FakePacks Packs{*this};
    FakeSprites Sprites{*this};
    FakeProcess Process{*this, {Text, Sound, Packs, Sprites, Images}};
    FakeScreen Screen{*this, Sprites, Process};
    FakeInput Input;
    FakeControllers Controllers;
    FakeFiles Files{*this};
    FakeSystem System{*this};
    FakePhotos Photos{Sprites};

    Facilities Hand()
    {
        return Facilities{Process, Screen, Screen, Sprites, Sprites, Input,  Controllers,
                          Images,  Text,   Packs,  Sound,   Files,   System, Photos};
    }
};

} // namespace glimmer::testing
