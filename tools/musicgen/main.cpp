// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// musicgen OUT.ogg: composes the game's looping music track.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "encoder.h"
#include "mixer.h"
#include "score.h"

// Arranges the score, mixes it into a loop, sets its level, encodes it to the path given and
// prints a summary. Each step needs the result of the one before. The exit code is 2 for wrong
// usage, 1 when writing fails and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: musicgen OUT.ogg\n");
        return 2;
    }
    const auto began = std::chrono::steady_clock::now();
    const musicgen::Score score = musicgen::arrange();
    musicgen::Stereo audio = musicgen::mixLoop(score);
    musicgen::setLoopLevel(audio);
    std::string error;
    if (!musicgen::writeOggVorbis(argv[1], audio, musicgen::kSampleRate, 0.4f, error)) {
        std::fprintf(stderr, "musicgen: %s\n", error.c_str());
        return 1;
    }
    // Taken after the file is written, so the time includes encoding.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::printf("musicgen: %s, %zu frames (%.2f s), %zu notes, RMS %.1f dBFS, peak %.1f dBFS, %.1f s to make\n",
                argv[1], audio.left.size(), static_cast<double>(audio.left.size()) / musicgen::kSampleRate,
                score.notes.size(), musicgen::rmsDb(audio), musicgen::peakDb(audio), took.count());
    return 0;
}
