// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's pictures on a disk the test writes: folders and their picture
// files by full path, looks that finish when the test says so, and faces made
// at once into the fake sprites. Kept out of the shared call list, so a game
// without the player's pictures records the calls it always did.

#include "platform/Photos.h"
#include "support/FakeSprites.h"

#include <map>
#include <set>

namespace glimmer::testing {

class FakePhotos final : public PhotoFacility {
public:
    explicit FakePhotos(FakeSprites& sprites) : Sprites(sprites) {}

    // Each folder's picture files, by the folder's full path.
    std::map<std::string, std::vector<std::string>> Disk;
    // Pictures whose face cannot be made.
    std::set<std::string> Broken;
    // While held, a look runs on: photos_folders answers false.
    bool HoldLooks = false;
    // The picture each face sprite was made of.
    std::map<int, std::string> Faces;
    // The folders looked through, with ",inside" when the folders in them were too.
    std::vector<std::string> Looks;
    // Each batch asked for, and the edge of the last.
    std::vector<std::vector<std::string>> Batches;
    std::int64_t Edge = 0;

    // Folders with count pictures named 01.jpg and on, in order.
    void PutFolder(const std::string& path, int count);

    void photos_look(const std::string& folder, bool inside) override;
    bool photos_folders(std::vector<PhotoFolder>& folders) override;
    std::vector<std::string> photos_files(const std::string& folder) override;
    void photos_prepare(const std::vector<std::string>& files, std::int64_t edge) override;
    std::int64_t photos_finished() override;
    bool photos_sprite(int number, std::int64_t index) override;
    std::vector<std::string> photos_left_out() override;

private:
    void Found(const std::string& path);

    FakeSprites& Sprites;
    std::vector<PhotoFolder> found_;
    std::vector<std::string> batch_;
    std::vector<std::string> leftOut_;
};

} // namespace glimmer::testing
