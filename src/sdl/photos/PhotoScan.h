// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Looking through a folder of the player's photos, and the folders directly
// in it, for usable pictures: regular, not empty, named as a picture. Whether
// one decodes is learnt only when its face is made. Hidden files and folders
// are skipped, and only so many entries are read in each folder, so a huge
// folder costs a bounded time. Needs no display.

#include "platform/Photos.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glimmer {

// Entries read from one folder at most.
inline constexpr std::int64_t MaxFolderEntries = 5000;
// Folders looked through inside one folder at most.
inline constexpr std::int64_t MaxFoldersInside = 500;

// A folder looked through: its name and count, and its usable pictures.
struct FolderPictures {
    PhotoFolder Folder;
    std::vector<std::string> Files;
};

struct PhotoLook {
    // False when the folder itself could not be opened (gone, not a folder).
    bool Found = false;
    // The folder first, then those inside it, these in name order.
    std::vector<FolderPictures> Folders;
    // A log line for each file named as a picture that is not usable.
    std::vector<std::string> LeftOut;
};

// Looks through folder, and with inside through every folder directly in it.
PhotoLook LookThrough(const std::string& folder, bool inside);

// The name ends in a picture extension (jpg jpeg png webp gif bmp tif tiff
// heic heif avif), in any case.
bool HasPictureExtension(std::string_view name);

// The bytes as valid UTF-8: every byte that does not belong to a valid
// sequence becomes U+FFFD.
std::string ShownName(std::string_view bytes);

// Name order as a person reads it: runs of digits by their value ("2" before
// "10"), letters without regard to case, then the bytes themselves.
bool NameBefore(std::string_view a, std::string_view b);

// The path without trailing slashes ("/" stays).
std::string TidyFolderPath(std::string path);

// The log line for a picture left out.
std::string LeftOutLine(const std::string& path, const std::string& why);

} // namespace glimmer
