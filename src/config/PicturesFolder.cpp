// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "config/PicturesFolder.h"

#include "platform/Facilities.h"
#include "state/GameState.h"

#include <sstream>

namespace glimmer {

namespace {

constexpr const char* PicturesKey = "XDG_PICTURES_DIR=";
constexpr const char* HomeMark = "$HOME";

} // namespace

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::string PicturesFolderIn(const std::string& userDirs, const std::string& home)
{
    std::istringstream lines(userDirs);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, std::string(PicturesKey).size(), PicturesKey) != 0) {
            continue;
        }
        std::string value = line.substr(start + std::string(PicturesKey).size());
        // The value stands in double quotes; the file's own tool writes no escapes in it.
        if (value.size() < 2 || value.front() != '"' || value.find('"', 1) == std::string::npos) {
            continue;
        }
        value = value.substr(1, value.find('"', 1) - 1);
        if (value.rfind(HomeMark, 0) == 0) {
            value = home + value.substr(std::string(HomeMark).size());
        }
        found = value;
    }
    if (found.empty() || found.front() != '/' || WithoutTrailingSlashes(found) == WithoutTrailingSlashes(home)) {
        return {};
    }
    return WithoutTrailingSlashes(found);
}

std::string PicturesFolder(GameState& g)
{
    const std::string home = WithoutTrailingSlashes(g.System.environment("HOME").value_or(""));
    const std::string config = g.System.environment("XDG_CONFIG_HOME").value_or("");
    const std::string configDir = config.empty() || config.front() != '/' ? home + "/.config" : config;
    if (const auto file = g.Files.read_file(WithoutTrailingSlashes(configDir) + "/user-dirs.dirs")) {
        if (std::string named = PicturesFolderIn(file->Bytes, home); !named.empty()) {
            return named;
        }
    }
    return home + "/Pictures";
}

} // namespace glimmer
