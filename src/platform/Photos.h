// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's own pictures: folders looked through and pictures made into
// card faces on worker threads, so every frame keeps its pace meanwhile.

#include <cstdint>
#include <string>
#include <vector>

namespace glimmer {

// A folder looked through, and how many usable pictures it holds.
struct PhotoFolder {
    // The full path, as the file system spells it.
    std::string Path;
    // Its last part as it can be shown: bytes that are not UTF-8 become U+FFFD.
    std::string Name;
    std::int64_t Pictures = 0;
};

class PhotoFacility {
public:
    virtual ~PhotoFacility() = default;

    // Starts looking through folder, and with inside also through every folder
    // directly in it. A folder looked through again replaces what was found before.
    virtual void photos_look(const std::string& folder, bool inside) = 0;
    // Every folder looked through so far, the first folder of a look before
    // those inside it, these in name order; false while a look still runs.
    virtual bool photos_folders(std::vector<PhotoFolder>& folders) = 0;
    // The usable pictures of a folder looked through, full paths in name order.
    virtual std::vector<std::string> photos_files(const std::string& folder) = 0;
    // Starts making card faces edge pixels square of these pictures, in this
    // order, each framed like the game's own faces; a batch not yet taken is dropped.
    virtual void photos_prepare(const std::vector<std::string>& files, std::int64_t edge) = 0;
    // How many of the batch are finished, made or failed, without waiting.
    virtual std::int64_t photos_finished() = 0;
    // Waits for picture index of the batch and makes sprite number of it;
    // false when that picture could not be made.
    virtual bool photos_sprite(int number, std::int64_t index) = 0;
    // The log lines gathered since the last call, one for each file left out, with why.
    virtual std::vector<std::string> photos_left_out() = 0;
};

} // namespace glimmer
