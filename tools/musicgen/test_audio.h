// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// For the tests: reading back what the encoder wrote, and scratch paths.

#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <string>

#include "effects.h"

namespace musicgen {

struct Decoded {
    bool opened = false;
    int channels = 0;
    long rate = 0;
    Stereo audio;
};

// The whole stream as float samples, decoded by vorbisfile as the game does.
inline Decoded decode(const std::string& path)
{
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0)
        return d;
    d.opened = true;
    const vorbis_info* info = ov_info(&vf, -1);
    d.channels = info->channels;
    d.rate = info->rate;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n <= 0)
            break;
        d.audio.left.insert(d.audio.left.end(), pcm[0], pcm[0] + n);
        d.audio.right.insert(d.audio.right.end(), pcm[d.channels - 1], pcm[d.channels - 1] + n);
    }
    ov_clear(&vf);
    return d;
}

// A path in the test's temporary folder that no test running beside it uses.
inline std::string scratch(const std::string& name)
{
    return (std::filesystem::path(::testing::TempDir()) / (std::to_string(getpid()) + "-" + name)).string();
}

} // namespace musicgen
