// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// artgen OUTDIR: draws every picture of the game's data pack into OUTDIR.
// artgen --icons OUTDIR: draws the desktop icons into OUTDIR instead.
#include "Pictures.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace {

void DrawPackPictures(const std::string& dir, const artgen::Typefaces& faces)
{
    artgen::DrawBackground(dir);
    artgen::DrawLogos(dir, faces);
    artgen::DrawCards(dir, faces);
    artgen::DrawPanel(dir, faces);
    artgen::DrawControls(dir);
    artgen::DrawFinish(dir);
    artgen::DrawPointerAndSnowflake(dir);
}

} // namespace

int main(int argc, char** argv)
{
    const bool icons = argc >= 2 && std::string(argv[1]) == "--icons";
    if (argc != (icons ? 3 : 2)) {
        std::fprintf(stderr, "usage: artgen OUTDIR | artgen --icons OUTDIR\n");
        return 2;
    }
    try {
        std::string dir = argv[argc - 1];
        std::filesystem::create_directories(dir);
        if (dir.back() != '/')
            dir += '/';
        const artgen::Typefaces faces;
        if (icons)
            artgen::DrawIcons(dir, faces);
        else
            DrawPackPictures(dir, faces);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
