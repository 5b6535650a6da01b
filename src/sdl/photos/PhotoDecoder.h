// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One of the player's photos made into a card face: the file read whole
// (only a regular file, and only so much of it), decoded with gdk-pixbuf at
// the smallest size that covers the card, turned upright by its EXIF
// orientation, the square from its middle scaled into the face's field and
// framed like the game's own faces. Safe to run on several threads at once,
// one picture each; needs no display.

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

namespace glimmer {

// A picture file larger than this is left out unread.
inline constexpr std::int64_t MaxPhotoFileBytes = std::int64_t{64} << 20;
// A picture that declares more pixels than this is left out from its header,
// before anything is decoded.
inline constexpr std::int64_t MaxPhotoPixels = std::int64_t{64} << 20;
// Faces are made from 16 to 2048 pixels square.
inline constexpr std::int64_t SmallestFaceEdge = 16;
inline constexpr std::int64_t LargestFaceEdge = 2048;

// A card face: Edge x Edge pixels, bytes R, G, B, A row after row, alpha not
// premultiplied; transparent outside the card's rounded corners.
struct PhotoFace {
    std::int64_t Edge = 0;
    std::vector<std::uint8_t> Rgba;
};

// A picture file opened for reading: never anything but a regular file, and
// opening never blocks (a FIFO or a device is refused once open). Closed
// with the object.
class PhotoFile {
public:
    PhotoFile() = default;
    PhotoFile(const PhotoFile&) = delete;
    PhotoFile& operator=(const PhotoFile&) = delete;
    ~PhotoFile();

    // False with why (for the log) when the path is not a regular file
    // that can be opened, or is empty or too large.
    bool Open(const std::string& path, std::string& why);
    // What fstat said of the opened file.
    const struct stat& Info() const { return Status; }
    // The whole file, at most MaxPhotoFileBytes; false with why.
    bool ReadAll(std::vector<std::uint8_t>& bytes, std::string& why);

private:
    int Descriptor = -1;
    struct stat Status {};
};

// The gdk-pixbuf formats taken as photos: JPEG, PNG, WebP, GIF, BMP, TIFF,
// HEIF/HEIC and AVIF. Others a loader might recognise (SVG, icons, TGA) are not.
bool IsPhotoFormat(const std::string& gdkPixbufFormatName);

// The file holds its format's end: a JPEG an end marker after its first scan,
// a PNG its IEND chunk. Decoders fill in what a cut-short file lacks, so this
// is how such a file is told apart. Other formats: true (their decoders tell).
bool HasItsEnd(const std::string& gdkPixbufFormatName, const std::uint8_t* bytes, std::size_t size);

// Decodes a picture file's bytes into a card face edge pixels square; false
// with why (for the log) when they are no picture, a damaged or cut short
// one, or one with too many pixels.
bool DecodePhotoFace(const std::uint8_t* bytes, std::size_t size, std::int64_t edge, PhotoFace& face, std::string& why);

} // namespace glimmer
