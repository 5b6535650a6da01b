// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// artgen OUTDIR: draws every picture of the game's data pack into OUTDIR.
// artgen --icons OUTDIR: draws the desktop icons into OUTDIR instead.
#include "Canvas.h"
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
    // The pictures over the board again, drawn at each larger scale the game
    // uses on big screens; the cards, the snow and the backgrounds keep 1x.
    for (const double scale : {1.5, 2.0, 2.5}) {
        artgen::SetPictureScale(scale);
        artgen::DrawPanel(dir, faces);
        artgen::DrawControls(dir);
        artgen::DrawFinish(dir);
        artgen::DrawPointer(dir);
    }
    artgen::SetPictureScale(1.0);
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
