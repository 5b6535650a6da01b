// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl/photos/SdlPhotos.h"

#include "sdl/photos/PhotoDecoder.h"

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

namespace glimmer {

namespace {

// The workers' nice value: the game's own thread, drawing the menu while
// they work, comes first; when it waits for a face, they have the processor.
constexpr int WorkerNice = 10;

} // namespace

// Starts no thread; that happens with the first photos_look or photos_prepare. At least one worker
// is kept whatever the caller asks for, because photos_sprite waits for a worker to finish its
// slot and with none would wait for ever.
SdlPhotos::SdlPhotos(SdlSprites& sprites, SystemFacility& system, int workers)
    : Sprites(sprites),
      Cache(PhotoCacheFolder([&system](const char* name) { return system.environment(name); }).value_or(std::string())),
      WorkerCount(std::max(1, workers))
{
}

// With the first work: a run that never looks at the player's pictures starts no thread.
void SdlPhotos::StartWorkers()
{
    // Once StopWorkers has run, Workers is empty again, so Stopping is what keeps a later call
    // from starting new threads.
    if (!Workers.empty() || Stopping)
        return;
    for (int i = 0; i < WorkerCount; ++i)
        Workers.emplace_back([this, i] {
            // Once a run, on one worker, before its first picture: a few
            // milliseconds for a full cache.
            if (i == 0)
                Cache.Prune(MaxCachedFaces);
            Work();
        });
}

SdlPhotos::~SdlPhotos()
{
    StopWorkers();
}

// Returns when the workers have finished the look or face they are busy with; waiting work is left
// undone. A second call, as from the destructor, finds no threads to join.
void SdlPhotos::StopWorkers()
{
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Stopping = true;
    }
    WorkReady.notify_all();
    WorkDone.notify_all();
    // Lock must be free here, because a busy worker takes it again before it can see Stopping and
    // return.
    for (std::thread& worker : Workers)
        worker.join();
    Workers.clear();
}

void SdlPhotos::photos_look(const std::string& folder, bool inside)
{
    StartWorkers();
    {
        const std::lock_guard<std::mutex> hold(Lock);
        const std::string path = TidyFolderPath(folder);
        const std::uint64_t number = ++LooksAsked;
        const auto same = std::find_if(Looks.begin(), Looks.end(), [&path](const Look& l) { return l.Folder == path; });
        if (same == Looks.end())
            Looks.push_back(Look{path, inside, number, false, {}});
        else {
            // Looked through again: what was found before stays until the new look is done.
            same->Inside = inside;
            // The new number voids a request still queued under the old one. Asked for twice, as 1
            // and 2, the folder's entry carries 2; the worker that takes 1 finds no entry and goes
            // on.
            same->Number = number;
            same->Done = false;
        }
        LooksWaiting.push_back(number);
    }
    WorkReady.notify_one();
}

bool SdlPhotos::photos_folders(std::vector<PhotoFolder>& folders)
{
    const std::lock_guard<std::mutex> hold(Lock);
    folders.clear();
    for (const Look& look : Looks)
        for (const FolderPictures& found : look.Found)
            folders.push_back(found.Folder);
    // Until this is true the list may still change. A look being run is no longer in the queue, so
    // it is counted apart.
    return LooksWaiting.empty() && LooksRunning == 0;
}

std::vector<std::string> SdlPhotos::photos_files(const std::string& folder)
{
    const std::lock_guard<std::mutex> hold(Lock);
    const std::string path = TidyFolderPath(folder);
    // The newest look that found the folder.
    const FolderPictures* newest = nullptr;
    std::uint64_t newestNumber = 0;
    for (const Look& look : Looks)
        for (const FolderPictures& found : look.Found)
            if (found.Folder.Path == path && (newest == nullptr || look.Number > newestNumber)) {
                // A folder can turn up twice, looked through itself and inside its parent; the
                // look asked for last wins.
                newest = &found;
                newestNumber = look.Number;
            }
    return newest != nullptr ? newest->Files : std::vector<std::string>{};
}

void SdlPhotos::photos_prepare(const std::vector<std::string>& files, std::int64_t edge)
{
    StartWorkers();
    {
        const std::lock_guard<std::mutex> hold(Lock);
        // Workers still busy with the old batch compare this number when they are done and drop
        // their face, so it does not land in a slot of the new batch.
        ++BatchNumber;
        Batch.clear();
        Batch.reserve(files.size());
        for (const std::string& file : files)
            Batch.push_back(Slot{file, Stage::Waiting, nullptr});
        BatchEdge = edge;
        NextInOrder = 0;
        Wanted = -1;
        Finished = 0;
    }
    WorkReady.notify_all();
}

std::int64_t SdlPhotos::photos_finished()
{
    const std::lock_guard<std::mutex> hold(Lock);
    // Failed pictures count too, so this reaches the size of the batch even when some give no
    // face.
    return Finished;
}

bool SdlPhotos::photos_sprite(int number, std::int64_t index)
{
    std::shared_ptr<const std::vector<std::uint8_t>> pixels;
    std::int64_t edge = 0;
    {
        std::unique_lock<std::mutex> hold(Lock);
        if (index < 0 || index >= static_cast<std::int64_t>(Batch.size()))
            return false;
        const std::uint64_t batch = BatchNumber;
        const auto ready = [&] {
            // The batch number is tested before the slot is read: a new batch may be shorter, and
            // index would lie outside it.
            if (Stopping || BatchNumber != batch)
                return true;
            const Stage step = Batch[static_cast<std::size_t>(index)].Step;
            return step == Stage::Made || step == Stage::Failed;
        };
        if (!ready()) {
            // This one next, before the rest of the batch.
            Wanted = index;
            WorkReady.notify_one();
            WorkDone.wait(hold, ready);
        }
        if (BatchNumber != batch || Batch[static_cast<std::size_t>(index)].Step != Stage::Made)
            return false;
        // Shares the pixels instead of copying them, up to 2048 x 2048 x 4 bytes = 16 MiB, and
        // keeps them alive if the batch is replaced once Lock is free.
        pixels = Batch[static_cast<std::size_t>(index)].Pixels;
        edge = BatchEdge;
    }
    // The texture is made here, on the game's thread, which owns the renderer.
    return pixels && Sprites.SpriteFromPixels(number, pixels->data(), static_cast<int>(edge), static_cast<int>(edge));
}

std::vector<std::string> SdlPhotos::photos_left_out()
{
    const std::lock_guard<std::mutex> hold(Lock);
    std::vector<std::string> lines;
    lines.swap(LeftOut);
    return lines;
}

std::int64_t SdlPhotos::PicturesDecoded()
{
    const std::lock_guard<std::mutex> hold(Lock);
    return Decoded;
}

std::int64_t SdlPhotos::NextSlot()
{
    if (Wanted >= 0 && Wanted < static_cast<std::int64_t>(Batch.size()) &&
        Batch[static_cast<std::size_t>(Wanted)].Step == Stage::Waiting)
        return Wanted;
    // NextInOrder only moves forward within a batch, as no slot goes back to Waiting. In a batch
    // of five with 0 and 1 done and 3 wanted, the slots are taken as 3, 2, 4.
    while (NextInOrder < Batch.size() && Batch[NextInOrder].Step != Stage::Waiting)
        ++NextInOrder;
    return NextInOrder < Batch.size() ? static_cast<std::int64_t>(NextInOrder) : -1;
}

void SdlPhotos::Work()
{
    // A thread's nice value is its own on Linux.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), WorkerNice);
    // Held through the whole loop except during the waits, LookThrough and MakeFace, so the slow
    // work does not keep the game's thread from its calls.
    std::unique_lock<std::mutex> hold(Lock);
    for (;;) {
        WorkReady.wait(hold, [this] { return Stopping || !LooksWaiting.empty() || NextSlot() >= 0; });
        if (Stopping)
            return;
        // The face the game waits for comes first, then the folders, then the batch in order.
        const std::int64_t slot = NextSlot();
        // With nothing waiting and nothing wanted both are -1; without the first test that would
        // count as wanted and lead to Batch[-1].
        const bool wanted = slot >= 0 && slot == Wanted;
        if (!wanted && !LooksWaiting.empty()) {
            const std::uint64_t number = LooksWaiting.front();
            LooksWaiting.pop_front();
            const auto look =
                std::find_if(Looks.begin(), Looks.end(), [number](const Look& l) { return l.Number == number; });
            if (look == Looks.end())
                continue;
            const std::string folder = look->Folder;
            const bool inside = look->Inside;
            ++LooksRunning;
            hold.unlock();
            PhotoLook found = LookThrough(folder, inside);
            hold.lock();
            --LooksRunning;
            // Searched anew by number, since Looks may have grown or shrunk while Lock was free,
            // which makes the earlier iterator unusable.
            const auto mine =
                std::find_if(Looks.begin(), Looks.end(), [number](const Look& l) { return l.Number == number; });
            // A newer look of the same folder replaces this one's findings.
            if (mine != Looks.end()) {
                if (found.Found) {
                    mine->Found = std::move(found.Folders);
                    mine->Done = true;
                } else {
                    Looks.erase(mine);
                }
            }
            LeftOut.insert(LeftOut.end(), found.LeftOut.begin(), found.LeftOut.end());
            WorkDone.notify_all();
            continue;
        }
        // The wait ended with a look or a slot to do, and looks were dealt with above, so slot is
        // not -1 here. Marking it Working under Lock keeps the other workers off it.
        Slot& taken = Batch[static_cast<std::size_t>(slot)];
        taken.Step = Stage::Working;
        const std::string path = taken.Path;
        const std::int64_t edge = BatchEdge;
        const std::uint64_t batch = BatchNumber;
        hold.unlock();
        auto pixels = std::make_shared<std::vector<std::uint8_t>>();
        std::string why;
        const bool made = MakeFace(path, edge, *pixels, why);
        hold.lock();
        // A batch replaced meanwhile: this face is dropped.
        if (batch != BatchNumber)
            continue;
        Slot& done = Batch[static_cast<std::size_t>(slot)];
        done.Step = made ? Stage::Made : Stage::Failed;
        if (made)
            done.Pixels = std::move(pixels);
        else
            LeftOut.push_back(LeftOutLine(path, why));
        ++Finished;
        WorkDone.notify_all();
    }
}

// Must be called without Lock: it takes it itself to count a decoded picture, and one thread
// cannot lock a std::mutex twice.
bool SdlPhotos::MakeFace(const std::string& path, std::int64_t edge, std::vector<std::uint8_t>& rgba, std::string& why)
{
    if (edge < SmallestFaceEdge || edge > LargestFaceEdge) {
        why = "no card face of " + std::to_string(edge) + " pixels";
        return false;
    }
    PhotoFile file;
    if (!file.Open(path, why))
        return false;
    // Size and time come from the opened file, so they belong to the file read below even if the
    // path is replaced meanwhile. Another size, time or edge makes another key.
    const PhotoKey key{path, static_cast<std::int64_t>(file.Info().st_size),
                       static_cast<std::int64_t>(file.Info().st_mtim.tv_sec),
                       static_cast<std::int64_t>(file.Info().st_mtim.tv_nsec), edge};
    if (Cache.Load(key, rgba))
        return true;
    std::vector<std::uint8_t> bytes;
    if (!file.ReadAll(bytes, why))
        return false;
    PhotoFace face;
    if (!DecodePhotoFace(bytes.data(), bytes.size(), edge, face, why))
        return false;
    {
        const std::lock_guard<std::mutex> hold(Lock);
        ++Decoded;
    }
    // Stored before the move, which takes the pixels out of face.Rgba.
    Cache.Store(key, face.Rgba);
    rgba = std::move(face.Rgba);
    return true;
}

} // namespace glimmer
