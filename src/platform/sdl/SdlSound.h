#pragma once
// The sound facility: numbered sounds decoded whole into SDL2_mixer chunks and
// played on its 32 channels.

#include "platform/Platform.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <map>

namespace glimmer {

class SdlSound {
public:
    SdlSound() = default;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    ~SdlSound();

    // Opens the audio device: 44100 Hz, signed 16-bit, stereo, 512 samples, 32 channels.
    bool Open();
    bool FromMemory(int number, const std::uint8_t* bytes, std::size_t size);
    void Play(int number, bool loop);
    // Returns once the mixer has let go of the sound.
    void Stop(int number);
    void Pause(int number);
    void Resume(int number);
    int Status(int number) const;
    void Volume(int number, int volume);
    void FreeAll();
    // Frees every sound and closes the device.
    void Close();

private:
    struct Sound {
        Mix_Chunk* Chunk = nullptr;
        int Volume = 100;
        int Channel = -1;
    };
    // The channel still playing (or paused on) this sound, or -1.
    static int LiveChannel(const Sound& sound);

    bool DeviceOpen = false;
    std::map<int, Sound> Sounds;
};

} // namespace glimmer
