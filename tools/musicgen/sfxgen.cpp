// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// sfxgen OUTDIR NAME...: makes the game's sound effects, one .ogg each, in
// OUTDIR. The build names every sound it expects, and sfxgen refuses a list
// that is not exactly its own, so the two cannot drift apart unnoticed.
// Its own program rather than a mode of musicgen: the build makes the sounds
// beside the music, in parallel, and a change to a sound neither relinks
// musicgen nor composes the music again.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "encoder.h"
#include "mixer.h"
#include "score.h"
#include "sounds.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: sfxgen OUTDIR NAME...\n");
        return 2;
    }
    const std::set<std::string> asked(argv + 2, argv + argc);
    std::set<std::string> known;
    for (const auto& effect : musicgen::soundEffects())
        known.insert(effect.file);
    if (asked != known) {
        std::string ours;
        for (const auto& name : known)
            ours += " " + name;
        std::fprintf(stderr, "sfxgen: the names asked for are not the sounds it makes:%s\n", ours.c_str());
        return 2;
    }

    const auto began = std::chrono::steady_clock::now();
    for (const auto& effect : musicgen::soundEffects()) {
        const musicgen::Stereo audio = musicgen::makeSoundEffect(effect);
        const std::string path = (std::filesystem::path(argv[1]) / effect.file).string();
        std::string error;
        if (!musicgen::writeOggVorbis(path, audio, musicgen::kSampleRate, 0.4f,
                                      {effect.title, "Made by Glimmerdeck's sfxgen"}, error)) {
            std::fprintf(stderr, "sfxgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("sfxgen: %s, %zu frames (%.3f s), RMS %.1f dBFS, peak %.1f dBFS\n", path.c_str(), audio.left.size(),
                    static_cast<double>(audio.left.size()) / musicgen::kSampleRate, musicgen::rmsDb(audio),
                    musicgen::peakDb(audio));
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::printf("sfxgen: %zu sounds, %.2f s to make\n", musicgen::soundEffects().size(), took.count());
    return 0;
}
