// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ogg Vorbis output, the same bytes for the same samples.

#include <string>

#include "effects.h"

namespace musicgen {

// The stream's TITLE and COMMENT tags; an empty one is left out.
struct OggTags {
    std::string title;
    std::string comment;
};

// The music's tags: the carol and where its tune comes from.
OggTags carolTags();

// Writes path via a temporary file beside it, so a failed run leaves no
// half-written file. Returns false with a reason in error.
bool writeOggVorbis(const std::string& path, const Stereo& audio, int sampleRate, float quality, const OggTags& tags,
                    std::string& error);

// The same, tagged as the music.
bool writeOggVorbis(const std::string& path, const Stereo& audio, int sampleRate, float quality, std::string& error);

} // namespace musicgen
