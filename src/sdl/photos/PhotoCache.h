// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The small copies of the player's photos, kept between runs in
// $XDG_CACHE_HOME/glimmerdeck/photos (else ~/.cache/glimmerdeck/photos):
// folders 0700, files 0600, since the photos are private. One file per face,
// named after its key (the picture's path, size, modification time to the
// nanosecond and the face's edge), with a header that repeats the key and a
// checksum of the pixels, so a damaged, truncated or stale copy is ignored
// and made again. Written whole to a temporary file and renamed. A cache
// that cannot be read or written only costs time, never an error.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace glimmer {

// What a face is made from: the picture file as it is now, and the edge.
struct PhotoKey {
    std::string Path;
    std::int64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;
    std::int64_t Edge = 0;
};

// The cache keeps at most this many faces (half a gigabyte at 256 pixels);
// those used least lately go first.
inline constexpr std::size_t MaxCachedFaces = 2048;

// A 64-bit checksum of bytes (FNV-1a over 64-bit words, then the tail).
std::uint64_t PhotoChecksum(const std::uint8_t* bytes, std::size_t size);

// The cache file's name for the key: 32 hex digits and ".face".
std::string PhotoCacheName(const PhotoKey& key);

// The cache file of a face: header (magic, version, the key, the pixel
// count and their checksum), then the pixels.
std::vector<std::uint8_t> EncodePhotoCacheFile(const PhotoKey& key, const std::vector<std::uint8_t>& rgba);

// The face's pixels when the file is whole and made for exactly this key;
// false for anything else (damaged, truncated, another key, another version).
bool DecodePhotoCacheFile(const PhotoKey& key, const std::uint8_t* bytes, std::size_t size,
                          std::vector<std::uint8_t>& rgba);

// The cache folder from the environment: $XDG_CACHE_HOME when it is an
// absolute path, else $HOME/.cache, then glimmerdeck/photos; none without either.
std::optional<std::string> PhotoCacheFolder(const std::function<std::optional<std::string>(const char*)>& environment);

class PhotoCache {
public:
    // folder empty: no cache.
    explicit PhotoCache(std::string folder) : Folder(std::move(folder)) {}

    const std::string& Where() const { return Folder; }
    // The face's pixels from its cache file, marked as used now; false when
    // there is none that is whole.
    bool Load(const PhotoKey& key, std::vector<std::uint8_t>& rgba) const;
    // Keeps the face; the folders are made (0700) if need be. False when it
    // could not be written, which only costs time next run.
    bool Store(const PhotoKey& key, const std::vector<std::uint8_t>& rgba) const;
    // Removes the faces used least lately beyond keep, and temporary files
    // left behind by a run that ended while writing.
    void Prune(std::size_t keep) const;

private:
    std::string Folder;
};

} // namespace glimmer
