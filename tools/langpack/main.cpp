// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LangPack.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // At least one input is required, so an empty pack is refused as bad usage with status 2; a
    // failed write gives 1.
    if (argc < 3) {
        std::fprintf(stderr, "usage: langpack OUT.zelk FILE...\n");
        return 2;
    }
    std::vector<std::string> files(argv + 2, argv + argc);
    std::string error;
    if (!langpack::WriteLanguagePack(argv[1], files, error)) {
        std::fprintf(stderr, "langpack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
