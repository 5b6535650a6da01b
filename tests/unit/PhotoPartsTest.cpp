// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pieces of the photo facility that need no display: the square cut from
// a picture and the size it is decoded at, the eight EXIF orientations, the
// frame, the names, and the cache's key and file check.

#include "sdl/photos/PhotoCache.h"
#include "sdl/photos/PhotoDecoder.h"
#include "sdl/photos/PhotoScan.h"
#include "sdl/photos/PhotoSquare.h"
#include "support/TempDir.h"
#include "unit/PhotoFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>

namespace glimmer::testing {
namespace {

using namespace photos;

// The cut is as large as the shorter side and its offset along the longer side is half the
// difference, rounded down. For 4000x3000 that gives (4000 - 3000) / 2 = 500; for 5x2 it gives 3 /
// 2 = 1, which leaves one column on the left and two on the right. An empty side yields a square
// of side 0, so a caller has to expect that result.
TEST(PhotoSquareTest, CentredSquareOfLandscapePortraitAndSquare)
{
    struct Case {
        std::int64_t Width, Height, X, Y, Side;
    };
    const Case cases[] = {
        {4000, 3000, 500, 0, 3000}, // landscape: the sides go
        {3000, 4000, 0, 500, 3000}, // portrait: top and bottom go
        {256, 256, 0, 0, 256},      // square: all of it
        {5, 2, 1, 0, 2},            // the odd pixel goes to the right
        {2, 5, 0, 1, 2},            // and to the bottom
        {1, 1, 0, 0, 1},
        {0, 10, 0, 0, 0}, // nothing to cut
    };
    for (const Case& c : cases) {
        const SquareCut cut = CentredSquare(c.Width, c.Height);
        EXPECT_EQ(cut.X, c.X) << c.Width << "x" << c.Height;
        EXPECT_EQ(cut.Y, c.Y) << c.Width << "x" << c.Height;
        EXPECT_EQ(cut.Side, c.Side) << c.Width << "x" << c.Height;
    }
}

// The shorter side is brought down to the edge and the longer one follows in proportion, rounded
// up so that it never falls short: 4000 * 256 / 3000 = 341.33 becomes 342. Nothing is enlarged:
// 300x200 stays as it is for an edge of 256, because its shorter side is below that already.
TEST(PhotoSquareTest, CoveringSizeIsTheSmallestThatStillCoversTheEdge)
{
    struct Case {
        std::int64_t Width, Height, Edge, ExpectWidth, ExpectHeight;
    };
    const Case cases[] = {
        {4000, 3000, 256, 342, 256}, // 341.33 rounded up
        {3000, 4000, 256, 256, 342}, {512, 512, 256, 256, 256},
        {256, 256, 256, 256, 256},   {100, 50, 256, 100, 50}, // smaller than the card: as it is
        {300, 200, 256, 300, 200},                            // the shorter side is already under the edge
        {6000, 4000, 128, 192, 128},
    };
    for (const Case& c : cases) {
        const PictureSize size = CoveringSize(c.Width, c.Height, c.Edge);
        EXPECT_EQ(size.Width, c.ExpectWidth) << c.Width << "x" << c.Height << " at " << c.Edge;
        EXPECT_EQ(size.Height, c.ExpectHeight) << c.Width << "x" << c.Height << " at " << c.Edge;
    }
}

// Straight RGBA pixel of a face.
Rgba FacePixel(const PhotoFace& face, std::int64_t x, std::int64_t y)
{
    // Rows follow each other without padding, four bytes a pixel, so in a face of edge 256 the
    // pixel (128, 6) starts at (6 * 256 + 128) * 4 = 6656. Both coordinates must lie in 0 to Edge
    // - 1; the tests assert the face's edge or buffer size before they read from it.
    const std::uint8_t* p = face.Rgba.data() + (y * face.Edge + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance)
{
    // The channels come in as int so that the difference may be negative. The tolerance is
    // inclusive: with 40, an expected 220 accepts 180 but not 179.
    const auto off = [tolerance](int a, int e) { return std::abs(a - e) > tolerance; };
    if (off(actual.R, expected.R) || off(actual.G, expected.G) || off(actual.B, expected.B) ||
        off(actual.A, expected.A))
        return ::testing::AssertionFailure()
               << "pixel " << int(actual.R) << "," << int(actual.G) << "," << int(actual.B) << "," << int(actual.A)
               << " is not within " << tolerance << " of " << int(expected.R) << "," << int(expected.G) << ","
               << int(expected.B) << "," << int(expected.A);
    return ::testing::AssertionSuccess();
}

// The fixture stores the quadrants turned or mirrored and writes the matching orientation into the
// EXIF block, so the colours land in their upright corners only if the decoder applies the
// orientation exactly once. Unequal sides matter here: orientations 5 to 8 are stored as 64x96,
// the others as 96x64.
TEST(PhotoOrientationTest, EveryExifOrientationComesOutUpright)
{
    // Large enough that the loader scales it down to the card, so the
    // orientation must survive the loader's scaling too.
    constexpr int Width = 96, Height = 64;
    constexpr std::int64_t Edge = 32;
    // With orientation 6, for example, the upright top left pixel (0, 0) is stored at (0, 95), the
    // bottom left of the 64x96 picture.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const Bytes jpeg = OrientedQuadrants(orientation, Width, Height);
        ASSERT_FALSE(jpeg.empty());
        PhotoFace face;
        std::string why;
        ASSERT_TRUE(DecodePhotoFace(jpeg.data(), jpeg.size(), Edge, face, why)) << why;
        ASSERT_EQ(face.Edge, Edge);
        // These are 9 and 23 for an edge of 32. The centred square of 96x64 runs from x = 16 to
        // 80, so the colours still meet in the middle of the face, at 16, and the samples keep
        // well away from both that seam and the frame. The wide tolerance below leaves room for
        // JPEG loss and scaling.
        const std::int64_t a = Edge / 4 + 1, b = Edge - Edge / 4 - 1;
        EXPECT_TRUE(Near(FacePixel(face, a, a), Red, 40)) << "orientation " << orientation;
        EXPECT_TRUE(Near(FacePixel(face, b, a), Green, 40)) << "orientation " << orientation;
        EXPECT_TRUE(Near(FacePixel(face, a, b), Blue, 40)) << "orientation " << orientation;
        EXPECT_TRUE(Near(FacePixel(face, b, b), Yellow, 40)) << "orientation " << orientation;
    }
}

TEST(PhotoFrameTest, TheFaceIsFramedLikeTheGamesOwn)
{
    // One flat grey, so that whatever differs from it in the face comes from the frame and not
    // from the picture.
    PixbufPtr grey = MakePicture(400, 300, false, [](int, int) { return Rgba{90, 90, 90}; });
    const Bytes png = Encode(grey.get(), "png");
    PhotoFace face;
    std::string why;
    ASSERT_TRUE(DecodePhotoFace(png.data(), png.size(), 256, face, why)) << why;
    ASSERT_EQ(face.Rgba.size(), std::size_t{256 * 256 * 4});
    // Outside the rounded corner: transparent.
    EXPECT_EQ(FacePixel(face, 0, 0).A, 0);
    EXPECT_EQ(FacePixel(face, 255, 255).A, 0);
    // The ivory rim between the edge and the field, opaque.
    EXPECT_TRUE(Near(FacePixel(face, 128, 6), Rgba{255, 252, 244, 255}, 6));
    // The rim is expected to be shaded: halfway down the left side it is darker than at the top,
    // hence a different colour from the check above.
    EXPECT_TRUE(Near(FacePixel(face, 6, 128), Rgba{244, 239, 228, 255}, 8));
    // The gold line around the field.
    const Rgba line = FacePixel(face, 128, 12);
    // Two loose bounds are enough to tell the line from its neighbours: the grey field has far
    // less red, and the ivory rim has a blue of 228 or more.
    EXPECT_GT(line.R, 200);
    EXPECT_LT(line.B, 160);
    // The picture fills the field.
    EXPECT_TRUE(Near(FacePixel(face, 128, 128), Rgba{90, 90, 90, 255}, 2));
    // Only four pixels further in than the line sampled at 12, this shows that the picture begins
    // right behind it.
    EXPECT_TRUE(Near(FacePixel(face, 16, 128), Rgba{90, 90, 90, 255}, 2));
}

TEST(PhotoDecoderTest, WhatIsNoPictureSaysWhy)
{
    struct Case {
        Bytes File;
        std::string Why;
    };
    const std::string text = "Dear diary, this is no picture at all.";
    PixbufPtr picture = MakePicture(64, 64, false, [](int x, int y) { return Quadrant(64, 64, x, y); });
    const Bytes jpeg = Encode(picture.get(), "jpeg");
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                            "<rect width='64' height='64' fill='red'/></svg>";
    PixbufPtr large = MakePicture(320, 240, false, [](int x, int y) { return Quadrant(320, 240, x, y); });
    const Bytes bigJpeg = Encode(large.get(), "jpeg");
    const Bytes png = Encode(large.get(), "png");
    // The size must not exceed that of the bytes, since it is used as an iterator offset without a
    // check.
    const auto cut = [](const Bytes& bytes, std::size_t size) { return Bytes(bytes.begin(), bytes.begin() + size); };
    // The small cuts remove just the closing piece: the last 2 bytes of the JPEG are its end
    // marker, and the last 12 of the PNG are its empty IEND chunk (length, type and checksum, 4
    // bytes each). All the picture data is still there, so these cases fail only if the end itself
    // is looked for.
    const Case cases[] = {
        {Bytes(text.begin(), text.end()), "not a picture file"},
        // A format the system decodes that is no photo.
        {Bytes(svg.begin(), svg.end()), "not a picture file"},
        {PngDeclaring(60000, 60000), "too many pixels (60000x60000)"},
        {cut(jpeg, jpeg.size() / 2), "damaged or cut short"},
        // Cut in its coded data, which the decoder fills in without a word.
        {cut(bigJpeg, bigJpeg.size() / 2), "damaged or cut short"},
        {cut(bigJpeg, bigJpeg.size() - 2), "damaged or cut short"},
        {cut(png, png.size() - 12), "damaged or cut short"},
        {cut(png, png.size() / 2), "damaged or cut short"},
    };
    for (const Case& c : cases) {
        PhotoFace face;
        std::string why;
        EXPECT_FALSE(DecodePhotoFace(c.File.data(), c.File.size(), 64, face, why));
        // Only the beginning is compared, which leaves the decoder free to add details after it. A
        // reason shorter than expected still fails.
        EXPECT_EQ(why.substr(0, c.Why.size()), c.Why);
    }
}

TEST(PhotoDecoderTest, AWholeFileHasItsEnd)
{
    PixbufPtr picture = MakePicture(320, 240, false, [](int x, int y) { return Quadrant(320, 240, x, y); });
    const Bytes jpeg = Encode(picture.get(), "jpeg");
    const Bytes png = Encode(picture.get(), "png");
    // An EXIF thumbnail before the picture brings an end marker of its own.
    PixbufPtr small = MakePicture(16, 16, false, [](int, int) { return Blue; });
    const Bytes thumbnail = Encode(small.get(), "jpeg");
    Bytes withThumbnail(jpeg.begin(), jpeg.begin() + 2);
    // The length of an APP1 segment counts its own 2 bytes and the 6 of the "Exif" header, but not
    // the 2 marker bytes before it. It is written high byte first: a thumbnail of 700 bytes would
    // give 708, stored as 0x02 0xC4. It has to fit in 16 bits, so the thumbnail must stay small.
    const std::size_t app1 = thumbnail.size() + 2 + 6;
    withThumbnail.insert(withThumbnail.end(), {0xFF, 0xE1, static_cast<std::uint8_t>(app1 >> 8),
                                               static_cast<std::uint8_t>(app1), 'E', 'x', 'i', 'f', 0, 0});
    withThumbnail.insert(withThumbnail.end(), thumbnail.begin(), thumbnail.end());
    // The rest of the picture follows without its 2-byte start marker, which was already copied to
    // the front.
    withThumbnail.insert(withThumbnail.end(), jpeg.begin() + 2, jpeg.end());
    Bytes trailer = jpeg;
    trailer.insert(trailer.end(), 100, 0x42); // a phone's extra data after the picture
    const auto cut = [](const Bytes& bytes, std::size_t size) { return Bytes(bytes.begin(), bytes.begin() + size); };
    struct Case {
        std::string Format;
        Bytes File;
        bool Whole;
    };
    // The cut file with a thumbnail still holds the thumbnail's end marker, so finding some end
    // marker is not enough: the segment has to be skipped by its length. The trailer case asks for
    // the opposite care, as the marker need not be the last thing in the file. The "webp" case
    // passes PNG bytes on purpose: the format name selects the check, and a format without one
    // counts as whole.
    const Case cases[] = {
        {"jpeg", jpeg, true},
        {"jpeg", trailer, true},
        {"jpeg", withThumbnail, true},
        {"jpeg", cut(jpeg, jpeg.size() - 1), false},
        {"jpeg", cut(jpeg, jpeg.size() / 2), false},
        {"jpeg", cut(jpeg, 100), false},
        {"jpeg", cut(withThumbnail, withThumbnail.size() - 2), false},
        {"png", png, true},
        {"png", cut(png, png.size() - 1), false},
        {"png", cut(png, png.size() - 12), false},
        {"png", cut(png, 40), false},
        {"webp", cut(png, 40), true}, // its own decoder tells
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasItsEnd(c.Format, c.File.data(), c.File.size()), c.Whole)
            << c.Format << " of " << c.File.size() << " bytes";
}

TEST(PhotoNamesTest, PictureExtensionsInAnyCase)
{
    // The last dot decides, so "trip.2024.jpg" passes.
    for (const char* name : {"a.jpg", "b.JPEG", "c.Png", "d.webp", "e.gif", "f.BMP", "g.tif", "h.tiff", "i.HEIC",
                             "j.heif", "k.avif", "trip.2024.jpg"})
        EXPECT_TRUE(HasPictureExtension(name)) << name;
    // A bare ".jpg" is a hidden file without an extension, and in "a.jpg.txt" the earlier
    // extension does not count.
    for (const char* name : {"jpg", ".jpg", "notes.txt", "a.jpg.txt", "a.jp", "a.", "picture"})
        EXPECT_FALSE(HasPictureExtension(name)) << name;
}

TEST(PhotoNamesTest, BytesThatAreNotUtf8AreShownAsReplacementCharacters)
{
    // Each byte that belongs to no valid sequence becomes one U+FFFD (EF BF BD), so the three
    // bytes of the surrogate give three of them. When adding a case, mind that a \x escape
    // swallows all hex digits after it: the "r" after \xA9 ends it, an "a" would not.
    const std::map<std::string, std::string> cases = {
        {"Ferien", "Ferien"},
        {"F\xC3\xA9rias", "F\xC3\xA9rias"},                       // valid two-byte
        {"Ferien\xE9", "Ferien\xEF\xBF\xBD"},                     // Latin-1 byte
        {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // each byte
        {"a\xC0\xAF", "a\xEF\xBF\xBD\xEF\xBF\xBD"},               // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // surrogate
        {"x\xE2\x82", "x\xEF\xBF\xBD\xEF\xBF\xBD"},               // cut short
        {"\xF0\x9F\x8E\x84", "\xF0\x9F\x8E\x84"},                 // four bytes
    };
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(ShownName(bytes), shown);
}

TEST(PhotoNamesTest, NameOrderReadsNumbersAsNumbers)
{
    // Case is ignored and digit runs compare by value: 2 comes before 10, and "010b" ties with
    // "10" until "." sorts before "b". Plain byte order would put "IMG_010b.jpg" first.
    const std::vector<std::string> ordered = {"IMG_2.jpg",  "img_10.jpg", "IMG_010b.jpg",
                                              "IMG_11.jpg", "Zebra.jpg",  "zoo.jpg"};
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        EXPECT_TRUE(NameBefore(ordered[i], ordered[i + 1])) << ordered[i] << " before " << ordered[i + 1];
        EXPECT_FALSE(NameBefore(ordered[i + 1], ordered[i])) << ordered[i + 1] << " after " << ordered[i];
    }
    // Sorting with std::sort needs a strict order, in which no name comes before itself.
    EXPECT_FALSE(NameBefore("a.jpg", "a.jpg"));
    // Equal as read, the bytes decide, so no two names are ever equal.
    EXPECT_NE(NameBefore("A.jpg", "a.jpg"), NameBefore("a.jpg", "A.jpg"));
    // Both read as 1, so the tie is broken by the bytes; exactly one of the two directions must
    // hold.
    EXPECT_NE(NameBefore("1.jpg", "01.jpg"), NameBefore("01.jpg", "1.jpg"));
}

PhotoKey SomeKey()
{
    // The last value is the edge; the pixel buffer in the cache file test is sized for 256 and has
    // to change with it.
    return {"/home/ada/Pictures/beach.jpg", 123456, 1700000000, 123456789, 256};
}

TEST(PhotoCacheTest, EveryPartOfTheKeyNamesAnotherFile)
{
    const PhotoKey key = SomeKey();
    const std::string name = PhotoCacheName(key);
    EXPECT_EQ(name.size(), std::size_t{32 + 5});
    EXPECT_EQ(name.substr(32), ".face");
    // The key is built a second time, so the name has to depend on the values alone. A face stored
    // by one run could not be found by the next otherwise.
    EXPECT_EQ(PhotoCacheName(SomeKey()), name) << "the same key, the same name";
    // One copy for each field, changed in that field alone. A new field in the key needs another
    // copy here and in the stale keys of the next test.
    std::vector<PhotoKey> others(5, key);
    others[0].Path += "x";
    others[1].Size += 1;
    others[2].ModifiedSeconds += 1;
    others[3].ModifiedNanoseconds += 1;
    others[4].Edge = 128;
    for (const PhotoKey& other : others)
        EXPECT_NE(PhotoCacheName(other), name);
}

TEST(PhotoCacheTest, OnlyAWholeFileForTheSameKeyIsTaken)
{
    const PhotoKey key = SomeKey();
    std::vector<std::uint8_t> pixels(256 * 256 * 4);
    // A row is 256 * 4 = 1024 bytes and i * 7 repeats every 256, so on its own it would make all
    // rows alike. Adding i / 1024 sets them apart: byte 0 is 0 and byte 1024 is 1, so rows that
    // were swapped or shifted would show.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 1024);
    const std::vector<std::uint8_t> file = EncodePhotoCacheFile(key, pixels);
    std::vector<std::uint8_t> read;
    ASSERT_TRUE(DecodePhotoCacheFile(key, file.data(), file.size(), read));
    EXPECT_EQ(read, pixels);

    // The file itself is intact here; it is refused because the key it was written for differs in
    // one field from the one asked for.
    std::vector<PhotoKey> stale(5, key);
    stale[0].Path = "/home/ada/Pictures/beach.jpeg";
    stale[1].Size += 1;
    stale[2].ModifiedSeconds += 1;
    stale[3].ModifiedNanoseconds += 1;
    stale[4].Edge = 128;
    for (const PhotoKey& other : stale)
        EXPECT_FALSE(DecodePhotoCacheFile(other, file.data(), file.size(), read)) << other.Path;

    // Damage anywhere (magic, version, key, sizes, checksum, pixels) and every cut.
    for (std::size_t at : {std::size_t{0}, std::size_t{8}, std::size_t{13}, std::size_t{30}, std::size_t{60},
                           file.size() - pixels.size() - 1, file.size() / 2, file.size() - 1}) {
        std::vector<std::uint8_t> damaged = file;
        // Flipping a bit changes the byte whatever it holds, while writing a fixed value might
        // happen to leave it as it was.
        damaged[at] ^= 0x10;
        EXPECT_FALSE(DecodePhotoCacheFile(key, damaged.data(), damaged.size(), read)) << "damaged at " << at;
    }
    for (std::size_t size :
         {std::size_t{0}, std::size_t{7}, std::size_t{40}, file.size() - pixels.size(), file.size() - 1}) {
        EXPECT_FALSE(DecodePhotoCacheFile(key, file.data(), size, read)) << "cut at " << size;
    }
    // The size has to match exactly: a single extra byte is refused even though everything before
    // it is valid.
    std::vector<std::uint8_t> longer = file;
    longer.push_back(0);
    EXPECT_FALSE(DecodePhotoCacheFile(key, longer.data(), longer.size(), read));
}

TEST(PhotoCacheTest, PruningKeepsTheFacesUsedLatelyAndClearsLeftoverTemporaries)
{
    TempDir temp;
    const PhotoCache cache(temp.File("cache/glimmerdeck/photos"));
    const std::vector<std::uint8_t> pixels(16 * 16 * 4, 7);
    std::vector<PhotoKey> keys;
    for (int i = 0; i < 5; ++i) {
        keys.push_back({"/pictures/" + std::to_string(i) + ".jpg", 100, 1700000000, 0, 16});
        ASSERT_TRUE(cache.Store(keys.back(), pixels));
        // Stored long ago, the first one first.
        const timespec when[2] = {{1000 + i, 0}, {1000 + i, 0}};
        // The times are set by hand because files stored in quick succession could not be told
        // apart reliably by age. Key 0 gets second 1000 and key 4 gets 1004.
        ASSERT_EQ(utimensat(AT_FDCWD, (cache.Where() + "/" + PhotoCacheName(keys.back())).c_str(), when, 0), 0);
    }
    std::vector<std::uint8_t> read;
    // Loading must renew the file's time, which turns the oldest face into the newest. Without
    // that, pruning to three would keep 2, 3 and 4.
    ASSERT_TRUE(cache.Load(keys[0], read)) << "the oldest, used now";
    const std::string leftOver = cache.Where() + "/.abc.face.1.0.tmp", writing = cache.Where() + "/.def.face.2.0.tmp";
    for (const std::string& path : {leftOver, writing})
        std::ofstream(path) << "part of a face";
    const timespec longAgo[2] = {{1000, 0}, {1000, 0}};
    // Only this temporary is aged; the other has the same form of name but a fresh time, so age
    // alone must decide. The streams above are closed at the end of their statement, so no late
    // write can renew the time set here.
    ASSERT_EQ(utimensat(AT_FDCWD, leftOver.c_str(), longAgo, 0), 0);

    cache.Prune(3);
    // Key 0 was just used, and 4 and 3 are the next newest, so 1 and 2 go. The temporaries do not
    // take up any of the three places.
    const bool kept[] = {true, false, false, true, true};
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(cache.Load(keys[i], read), kept[i]) << keys[i].Path;
    EXPECT_FALSE(std::filesystem::exists(leftOver));
    EXPECT_TRUE(std::filesystem::exists(writing)) << "another run may be writing it";
}

TEST(PhotoCacheTest, TheFolderComesFromXdgCacheHomeElseHome)
{
    struct Case {
        std::map<std::string, std::string> Environment;
        std::optional<std::string> Folder;
    };
    const Case cases[] = {
        {{{"XDG_CACHE_HOME", "/tmp/c"}, {"HOME", "/home/ada"}}, "/tmp/c/glimmerdeck/photos"},
        {{{"XDG_CACHE_HOME", "/tmp/c/"}}, "/tmp/c/glimmerdeck/photos"},
        {{{"HOME", "/home/ada"}}, "/home/ada/.cache/glimmerdeck/photos"},
        // A relative or empty XDG_CACHE_HOME is ignored, as the base-directory rules say.
        {{{"XDG_CACHE_HOME", "cache"}, {"HOME", "/home/ada"}}, "/home/ada/.cache/glimmerdeck/photos"},
        {{{"XDG_CACHE_HOME", ""}, {"HOME", "/home/ada"}}, "/home/ada/.cache/glimmerdeck/photos"},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The lookup is handed in as a function, so the test neither reads nor changes the real
        // environment. A name that is absent gives nullopt and one set to nothing gives an empty
        // string, which keeps the empty XDG_CACHE_HOME case distinct from the unset one.
        const auto environment = [&c](const char* name) -> std::optional<std::string> {
            const auto found = c.Environment.find(name);
            return found != c.Environment.end() ? std::optional<std::string>(found->second) : std::nullopt;
        };
        EXPECT_EQ(PhotoCacheFolder(environment), c.Folder);
    }
}

} // namespace
} // namespace glimmer::testing
