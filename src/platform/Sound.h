// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Sounds made from memory and played on the mixer.

#include <cstddef>
#include <cstdint>

namespace glimmer {

// Results of sound_status.
enum SoundStatus : int { SoundStopped = 0, SoundPlaying = 1, SoundPaused = 2, SoundMissing = 3 };

class SoundFacility {
public:
    virtual ~SoundFacility() = default;

    virtual bool sound_from_memory(int number, const std::uint8_t* bytes, std::size_t size) = 0;
    virtual void sound_play(int number, bool loop) = 0;
    virtual void sound_stop(int number) = 0;
    virtual void sound_pause(int number) = 0;
    virtual void sound_resume(int number) = 0;
    virtual int sound_status(int number) = 0;
    virtual void sound_volume(int number, int volume) = 0;
    virtual void sound_free_all() = 0;
};

} // namespace glimmer
