// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FakePhotos.h"

#include <algorithm>
#include <cstdio>

namespace glimmer::testing {

void FakePhotos::PutFolder(const std::string& path, int count)
{
    std::vector<std::string>& files = Disk[path];
    files.clear();
    for (int n = 1; n <= count; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "/%02d.jpg", n);
        files.push_back(path + name);
    }
}

void FakePhotos::Found(const std::string& path)
{
    const auto gone = std::remove_if(found_.begin(), found_.end(),
                                     [&path](const PhotoFolder& folder) { return folder.Path == path; });
    found_.erase(gone, found_.end());
    const auto on = Disk.find(path);
    if (on == Disk.end()) {
        return;
    }
    found_.push_back({path, path.substr(path.rfind('/') + 1), static_cast<std::int64_t>(on->second.size())});
}

void FakePhotos::photos_look(const std::string& folder, bool inside)
{
    Looks.push_back(folder + (inside ? ",inside" : ""));
    Found(folder);
    if (!inside) {
        return;
    }
    // The map's order is the names' order.
    const std::string prefix = folder + "/";
    for (const auto& [path, files] : Disk) {
        if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos) {
            Found(path);
        }
    }
}

bool FakePhotos::photos_folders(std::vector<PhotoFolder>& folders)
{
    folders = found_;
    return !HoldLooks;
}

std::vector<std::string> FakePhotos::photos_files(const std::string& folder)
{
    const auto on = Disk.find(folder);
    return on == Disk.end() ? std::vector<std::string>{} : on->second;
}

void FakePhotos::photos_prepare(const std::vector<std::string>& files, std::int64_t edge)
{
    Batches.push_back(files);
    batch_ = files;
    Edge = edge;
}

std::int64_t FakePhotos::photos_finished()
{
    return static_cast<std::int64_t>(batch_.size());
}

bool FakePhotos::photos_sprite(int number, std::int64_t index)
{
    if (index < 0 || index >= static_cast<std::int64_t>(batch_.size())) {
        return false;
    }
    const std::string& path = batch_[static_cast<std::size_t>(index)];
    if (Broken.count(path) != 0) {
        leftOut_.push_back("Picture left out (" + path + "): not a picture");
        return false;
    }
    if (!Sprites.sprite_create(number, Edge, Edge, true)) {
        return false;
    }
    Faces[number] = path;
    return true;
}

std::vector<std::string> FakePhotos::photos_left_out()
{
    std::vector<std::string> lines;
    lines.swap(leftOut_);
    return lines;
}

} // namespace glimmer::testing
