#include "platform/sdl/SdlSound.h"

#include <algorithm>
#include <limits>

namespace glimmer {

namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 32;
constexpr int SamplesPerBuffer = 512;

int MixerVolume(int volume)
{
    return volume * MIX_MAX_VOLUME / 100;
}

} // namespace

SdlSound::~SdlSound()
{
    Close();
}

bool SdlSound::Open()
{
    if (DeviceOpen)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, 2, SamplesPerBuffer) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(Channels);
    DeviceOpen = true;
    return true;
}

int SdlSound::LiveChannel(const Sound& sound)
{
    if (sound.Channel < 0 || Mix_GetChunk(sound.Channel) != sound.Chunk || Mix_Playing(sound.Channel) == 0)
        return -1;
    return sound.Channel;
}

bool SdlSound::FromMemory(int number, const std::uint8_t* bytes, std::size_t size)
{
    if (!DeviceOpen || bytes == nullptr || size == 0 ||
        size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (stream == nullptr)
        return false;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (chunk == nullptr)
        return false;
    if (Sounds.contains(number)) {
        Stop(number);
        Mix_FreeChunk(Sounds[number].Chunk);
    }
    Sounds[number] = Sound{chunk, 100, -1};
    return true;
}

void SdlSound::Play(int number, bool loop)
{
    const auto found = Sounds.find(number);
    if (found == Sounds.end())
        return;
    Stop(number);
    Sound& sound = found->second;
    sound.Channel = Mix_PlayChannel(-1, sound.Chunk, loop ? -1 : 0);
    if (sound.Channel >= 0)
        Mix_Volume(sound.Channel, MixerVolume(sound.Volume));
}

void SdlSound::Stop(int number)
{
    const auto found = Sounds.find(number);
    if (found == Sounds.end())
        return;
    // Mix_HaltChannel holds the audio lock, so the mixer is done with the chunk when it returns.
    if (const int channel = LiveChannel(found->second); channel >= 0)
        Mix_HaltChannel(channel);
    found->second.Channel = -1;
}

void SdlSound::Pause(int number)
{
    const auto found = Sounds.find(number);
    if (found == Sounds.end())
        return;
    if (const int channel = LiveChannel(found->second); channel >= 0)
        Mix_Pause(channel);
}

void SdlSound::Resume(int number)
{
    const auto found = Sounds.find(number);
    if (found == Sounds.end())
        return;
    if (const int channel = LiveChannel(found->second); channel >= 0)
        Mix_Resume(channel);
}

int SdlSound::Status(int number) const
{
    const auto found = Sounds.find(number);
    if (found == Sounds.end())
        return SoundMissing;
    const int channel = LiveChannel(found->second);
    if (channel < 0)
        return SoundStopped;
    return Mix_Paused(channel) != 0 ? SoundPaused : SoundPlaying;
}

void SdlSound::Volume(int number, int volume)
{
    const auto found = Sounds.find(number);
    if (found == Sounds.end())
        return;
    found->second.Volume = std::clamp(volume, 0, 100);
    if (const int channel = LiveChannel(found->second); channel >= 0)
        Mix_Volume(channel, MixerVolume(found->second.Volume));
}

void SdlSound::FreeAll()
{
    if (DeviceOpen)
        Mix_HaltChannel(-1);
    for (auto& [number, sound] : Sounds)
        Mix_FreeChunk(sound.Chunk);
    Sounds.clear();
}

void SdlSound::Close()
{
    FreeAll();
    if (!DeviceOpen)
        return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    DeviceOpen = false;
}

} // namespace glimmer
