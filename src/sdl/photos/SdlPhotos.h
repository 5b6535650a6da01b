// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The photo facility: the player's folders looked through and their pictures
// made into framed card faces on two workers, the small copies kept in the
// cache between runs; only the sprite itself is made on the game's thread,
// when it is asked for.
// What the interface leaves open: a look lists every folder it went through,
// also those with no pictures, and a folder that cannot be opened is not
// listed at all. Files named as pictures that a look finds unusable (not a
// regular file, empty, unreadable) are left out there, the others when their
// face is made; each gives one line. Faces are 16 to 2048 pixels square; a
// face asked for again (after the screen was opened anew) is made again from
// memory until the next batch.

#include "platform/Photos.h"
#include "platform/System.h"
#include "sdl/photos/PhotoCache.h"
#include "sdl/photos/PhotoScan.h"
#include "sdl/screen/SdlSprites.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace glimmer {

class SdlPhotos final : public PhotoFacility {
public:
    // Sprites are made through sprites; the cache folder comes from the
    // system's environment (XDG_CACHE_HOME, HOME). Starts the workers.
    SdlPhotos(SdlSprites& sprites, SystemFacility& system, int workers = 2);
    SdlPhotos(const SdlPhotos&) = delete;
    SdlPhotos& operator=(const SdlPhotos&) = delete;
    // Stops and joins the workers; a picture being made is finished first.
    ~SdlPhotos() override;
    // The same, before the process ends: no worker may outlive the libraries it decodes with.
    void StopWorkers();

    void photos_look(const std::string& folder, bool inside) override;
    bool photos_folders(std::vector<PhotoFolder>& folders) override;
    std::vector<std::string> photos_files(const std::string& folder) override;
    void photos_prepare(const std::vector<std::string>& files, std::int64_t edge) override;
    std::int64_t photos_finished() override;
    bool photos_sprite(int number, std::int64_t index) override;
    std::vector<std::string> photos_left_out() override;

    // How many faces were decoded from their pictures, not taken from the cache.
    std::int64_t PicturesDecoded();
    // The cache folder; empty when there is none.
    const std::string& CacheFolder() const { return Cache.Where(); }

private:
    enum class Stage { Waiting, Working, Made, Failed };
    struct Slot {
        std::string Path;
        Stage Step = Stage::Waiting;
        std::shared_ptr<const std::vector<std::uint8_t>> Pixels;
    };
    struct Look {
        std::string Folder;
        bool Inside = false;
        std::uint64_t Number = 0;
        bool Done = false;
        std::vector<FolderPictures> Found;
    };

    void StartWorkers();
    void Work();
    // Makes the face of one picture: from the cache, or decoded and then cached.
    bool MakeFace(const std::string& path, std::int64_t edge, std::vector<std::uint8_t>& rgba, std::string& why);
    // The slot a worker should make next, or -1. Lock held.
    std::int64_t NextSlot();

    SdlSprites& Sprites;
    PhotoCache Cache;

    std::mutex Lock;
    std::condition_variable WorkReady;
    std::condition_variable WorkDone;
    bool Stopping = false;
    // Looks in the order asked for; a folder looked through again keeps its place.
    std::vector<Look> Looks;
    std::deque<std::uint64_t> LooksWaiting;
    std::int64_t LooksRunning = 0;
    std::uint64_t LooksAsked = 0;
    // The batch of faces being made.
    std::vector<Slot> Batch;
    std::int64_t BatchEdge = 0;
    std::uint64_t BatchNumber = 0;
    std::size_t NextInOrder = 0;
    std::int64_t Wanted = -1;
    std::int64_t Finished = 0;
    std::int64_t Decoded = 0;
    std::vector<std::string> LeftOut;
    int WorkerCount;
    std::vector<std::thread> Workers;
};

} // namespace glimmer
