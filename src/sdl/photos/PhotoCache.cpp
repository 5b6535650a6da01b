// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl/photos/PhotoCache.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimmer {

namespace {

// Turns a card face's straight pixel bytes into a checked file on disk and back, so that a
// finished face can be reused by a later run. Store makes the folders, encodes key and pixels, and
// renames a finished temporary file into place; Load derives the same name from the key, reads the
// file and accepts it only if the header and checksum agree. Encoder and decoder must list the
// fields in the same order. Load refreshes a file's modification time, and Prune relies on that
// time to choose what to delete.
constexpr char Magic[8] = {'G', 'L', 'M', 'P', 'H', 'O', 'T', 'O'};
constexpr std::uint32_t Version = 1;
// Larger than any face the decoder makes (2048 square) and any path.
constexpr std::size_t LargestPixels = std::size_t{2048} * 2048 * 4;
constexpr std::size_t LargestPath = 65536;

// A temporary file this old was left by a run that ended while writing it.
constexpr time_t LeftBehindSeconds = 3600;
constexpr char FaceSuffix[] = ".face";
constexpr char TemporarySuffix[] = ".tmp";

bool EndsWith(const std::string& text, const char* tail)
{
    const std::size_t size = std::strlen(tail);
    return text.size() >= size && text.compare(text.size() - size, size, tail) == 0;
}

constexpr std::uint64_t FnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t FnvPrime = 0x100000001b3ULL;

// Low byte first whatever the host's own order, so that Reader can undo it: Put(out, 0x0102, 4)
// appends 02 01 00 00.
void Put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Reads little-endian fields from the front of a byte range.
struct Reader {
    const std::uint8_t* At;
    std::size_t Left;

    bool Get(std::uint64_t& value, int bytes)
    {
        // A short range fails before anything moves, so value, At and Left stay as they were.
        if (Left < static_cast<std::size_t>(bytes))
            return false;
        value = 0;
        // Each byte is widened to 64 bits before the shift; as a plain int, shifts of 32 and more
        // would be undefined.
        for (int i = 0; i < bytes; ++i)
            value |= std::uint64_t{At[i]} << (8 * i);
        At += bytes;
        Left -= static_cast<std::size_t>(bytes);
        return true;
    }
};

std::uint64_t HashText(std::uint64_t seed, const std::string& text)
{
    std::uint64_t h = seed;
    for (const char c : text) {
        // Without the cast, bytes above 0x7F would be sign-extended where char is signed, and a
        // non-ASCII path would hash differently there.
        h ^= static_cast<unsigned char>(c);
        h *= FnvPrime;
    }
    return h;
}

// Feeds all eight bytes, low byte first, zeros included, so that each number takes a fixed width
// and neighbouring numbers cannot run together.
std::uint64_t HashNumber(std::uint64_t h, std::int64_t value)
{
    for (int i = 0; i < 8; ++i) {
        h ^= static_cast<std::uint64_t>(value) >> (8 * i) & 0xFF;
        h *= FnvPrime;
    }
    return h;
}

// Makes the folder and those above it that are missing, each 0700.
bool MakeFolders(const std::string& folder)
{
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    const std::size_t slash = folder.find_last_of('/');
    // Parents come first, since mkdir makes one level only: for /a/b/c the calls go up to the
    // nearest path that exists, then create downwards. The recursion ends at a leading slash or at
    // a name without one.
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash)))
        return false;
    // Another process may have made the folder since the stat above, so EEXIST counts as success.
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

} // namespace

std::uint64_t PhotoChecksum(const std::uint8_t* bytes, std::size_t size)
{
    // The length goes into the seed, so inputs of different length start from different states. A
    // 20-byte input is then taken as two words and four single bytes.
    std::uint64_t h = FnvOffset ^ size;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        // Copied rather than read through a cast pointer, as bytes need not be aligned for a
        // 64-bit load.
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * FnvPrime;
        // Multiplication carries a change only towards higher bits; this folds the high bits back
        // down before the next word.
        h ^= h >> 29;
    }
    for (; i < size; ++i)
        h = (h ^ bytes[i]) * FnvPrime;
    return h ^ (h >> 32);
}

std::string PhotoCacheName(const PhotoKey& key)
{
    // Two hashes of the key with different seeds: 128 bits, so two pictures
    // never share a name in practice; the header tells them apart if they do.
    std::uint64_t parts[2] = {FnvOffset, 0x84222325cbf29ce4ULL};
    for (std::uint64_t& h : parts) {
        h = HashText(h, key.Path);
        h = HashNumber(h, key.Size);
        h = HashNumber(h, key.ModifiedSeconds);
        h = HashNumber(h, key.ModifiedNanoseconds);
        h = HashNumber(h, key.Edge);
        h ^= h >> 31;
    }
    char name[40];
    std::snprintf(name, sizeof name, "%016llx%016llx%s", static_cast<unsigned long long>(parts[0]),
                  static_cast<unsigned long long>(parts[1]), FaceSuffix);
    return name;
}

std::vector<std::uint8_t> EncodePhotoCacheFile(const PhotoKey& key, const std::vector<std::uint8_t>& rgba)
{
    std::vector<std::uint8_t> out(sizeof Magic);
    // The fixed fields add up to 64 bytes (8 + 4 + 4 * 8 + 4 + 8 + 8), so the reservation is
    // exact. A change of layout needs a new Version, or older files would be parsed by the new
    // rules.
    out.reserve(64 + key.Path.size() + rgba.size());
    std::memcpy(out.data(), Magic, sizeof Magic);
    Put(out, Version, 4);
    Put(out, static_cast<std::uint64_t>(key.Edge), 8);
    Put(out, static_cast<std::uint64_t>(key.Size), 8);
    Put(out, static_cast<std::uint64_t>(key.ModifiedSeconds), 8);
    Put(out, static_cast<std::uint64_t>(key.ModifiedNanoseconds), 8);
    Put(out, key.Path.size(), 4);
    out.insert(out.end(), key.Path.begin(), key.Path.end());
    Put(out, rgba.size(), 8);
    Put(out, PhotoChecksum(rgba.data(), rgba.size()), 8);
    out.insert(out.end(), rgba.begin(), rgba.end());
    return out;
}

bool DecodePhotoCacheFile(const PhotoKey& key, const std::uint8_t* bytes, std::size_t size,
                          std::vector<std::uint8_t>& rgba)
{
    if (size < sizeof Magic || std::memcmp(bytes, Magic, sizeof Magic) != 0)
        return false;
    Reader in{bytes + sizeof Magic, size - sizeof Magic};
    std::uint64_t version, edge, fileSize, seconds, nanoseconds, pathSize;
    // The checks run left to right and stop at the first failure, so no field is used before it
    // was read, and the path is compared only once its length is known to fit. Signed key values
    // are cast just as in the encoder, so a time before 1970 still matches.
    if (!in.Get(version, 4) || version != Version || !in.Get(edge, 8) || edge != static_cast<std::uint64_t>(key.Edge) ||
        !in.Get(fileSize, 8) || fileSize != static_cast<std::uint64_t>(key.Size) || !in.Get(seconds, 8) ||
        seconds != static_cast<std::uint64_t>(key.ModifiedSeconds) || !in.Get(nanoseconds, 8) ||
        nanoseconds != static_cast<std::uint64_t>(key.ModifiedNanoseconds) || !in.Get(pathSize, 4) ||
        pathSize > LargestPath || pathSize != key.Path.size() || in.Left < pathSize ||
        std::memcmp(in.At, key.Path.data(), pathSize) != 0)
        return false;
    in.At += pathSize;
    in.Left -= pathSize;
    std::uint64_t pixelBytes, checksum;
    // Four bytes per pixel: an edge of 256 expects 262144.
    const std::uint64_t expected = static_cast<std::uint64_t>(key.Edge) * static_cast<std::uint64_t>(key.Edge) * 4;
    if (!in.Get(pixelBytes, 8) || pixelBytes != expected || pixelBytes > LargestPixels || !in.Get(checksum, 8) ||
        in.Left != pixelBytes || PhotoChecksum(in.At, in.Left) != checksum)
        return false;
    // The caller's vector is touched only here, after every check has passed.
    rgba.assign(in.At, in.At + in.Left);
    return true;
}

std::optional<std::string> PhotoCacheFolder(const std::function<std::optional<std::string>(const char*)>& environment)
{
    std::string base;
    if (const std::optional<std::string> xdg = environment("XDG_CACHE_HOME"); xdg && !xdg->empty() && (*xdg)[0] == '/')
        base = *xdg;
    else if (const std::optional<std::string> home = environment("HOME"); home && !home->empty() && (*home)[0] == '/')
        base = *home + "/.cache";
    else
        return std::nullopt;
    // /var/c// becomes /var/c, while a lone slash is kept.
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/glimmerdeck/photos";
}

bool PhotoCache::Load(const PhotoKey& key, std::vector<std::uint8_t>& rgba) const
{
    if (Folder.empty())
        return false;
    const std::string path = Folder + "/" + PhotoCacheName(key);
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat info {};
    std::vector<std::uint8_t> bytes;
    // The size is bounded before memory is set aside for it; the 128 leaves room for the 64 bytes
    // of fixed header.
    bool whole = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
                 static_cast<std::uint64_t>(info.st_size) <= LargestPixels + LargestPath + 128;
    if (whole) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            // An end of file here means the file shrank after fstat; done then falls short and the
            // copy is refused.
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        whole = done == bytes.size();
    }
    whole = whole && DecodePhotoCacheFile(key, bytes.data(), bytes.size(), rgba);
    // Used now: pruning lets it be.
    if (whole)
        futimens(fd, nullptr);
    close(fd);
    return whole;
}

bool PhotoCache::Store(const PhotoKey& key, const std::vector<std::uint8_t>& rgba) const
{
    if (Folder.empty() || !MakeFolders(Folder))
        return false;
    // Shared by all PhotoCache objects in the process; together with the process id it keeps
    // simultaneous writers of the same face on separate temporary files.
    static std::atomic<unsigned> counter{0};
    const std::string name = PhotoCacheName(key);
    const std::string path = Folder + "/" + name;
    const std::string temporary = Folder + "/." + name + "." + std::to_string(getpid()) + "." +
                                  std::to_string(counter.fetch_add(1)) + TemporarySuffix;
    // Made 0600 from the start: the photo is never readable by others, not even for a moment.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::vector<std::uint8_t> bytes = EncodePhotoCacheFile(key, rgba);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            break;
        done += static_cast<std::size_t>(wrote);
    }
    // close comes first in the condition so that it runs even after a short write, and because it
    // can itself report a write error.
    const bool written = close(fd) == 0 && done == bytes.size();
    // Both names lie in the same folder, so rename replaces an older face in one step and a reader
    // opens either the old file or the new one.
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

void PhotoCache::Prune(std::size_t keep) const
{
    if (Folder.empty())
        return;
    DIR* dir = opendir(Folder.c_str());
    if (dir == nullptr)
        return;
    struct Face {
        std::string Name;
        timespec Used;
    };
    std::vector<Face> faces;
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info {};
        const bool face = EndsWith(name, FaceSuffix), temporary = name[0] == '.' && EndsWith(name, TemporarySuffix);
        // Looked up relative to the open folder and without following links, so a symbolic link is
        // skipped, whatever it points to.
        if ((!face && !temporary) || fstatat(dirfd(dir), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        if (face)
            faces.push_back({name, info.st_mtim});
        else if (now - info.st_mtim.tv_sec > LeftBehindSeconds)
            unlinkat(dirfd(dir), name.c_str(), 0);
    }
    // Also keeps the unsigned subtraction below from wrapping round when there are fewer faces
    // than keep.
    if (faces.size() > keep) {
        const auto sooner = [](const Face& a, const Face& b) {
            return a.Used.tv_sec != b.Used.tv_sec ? a.Used.tv_sec < b.Used.tv_sec : a.Used.tv_nsec < b.Used.tv_nsec;
        };
        // Oldest first: with 2050 faces and a keep of 2048, the first two are removed.
        std::sort(faces.begin(), faces.end(), sooner);
        for (std::size_t i = 0; i < faces.size() - keep; ++i)
            unlinkat(dirfd(dir), faces[i].Name.c_str(), 0);
    }
    closedir(dir);
}

} // namespace glimmer
