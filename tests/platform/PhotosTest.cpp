// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The photo facility on the real decoders and sprites: the formats, the EXIF
// orientation seen on the screen, bad files of every kind left out without
// anything blocking, a huge folder, names that are not UTF-8, folders inside
// and folders that go, and the private cache: made, used, damaged, unwritable.
// The pictures are made by the test itself.

#include "support/PlatformFixture.h"
#include "unit/PhotoFixtures.h"

#include "sdl/photos/PhotoCache.h"
#include "sdl/photos/PhotoDecoder.h"
#include "sdl/photos/SdlPhotos.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace glimmer::testing {
namespace {

using namespace photos;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr std::int64_t Edge = 128;

// Ends the whole test program when the work it watches takes longer than
// its limit: something blocked, and waiting for CTest's time-out would only
// hide which test it was.
class Watchdog {
public:
    Watchdog(const char* what, std::chrono::seconds limit)
        : Thread([this, what, limit] {
              std::unique_lock<std::mutex> hold(Lock);
              if (!Done.wait_for(hold, limit, [this] { return Finished; })) {
                  std::fprintf(stderr, "photos: %s still not done after %lld s: something blocks\n", what,
                               static_cast<long long>(limit.count()));
                  std::fflush(stderr);
                  std::_Exit(3);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> hold(Lock);
            Finished = true;
        }
        Done.notify_all();
        Thread.join();
    }

private:
    std::mutex Lock;
    std::condition_variable Done;
    bool Finished = false;
    std::thread Thread;
};

class PhotosTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        setenv("XDG_CACHE_HOME", Temp.File("cache").c_str(), 1);
        Sprites = dynamic_cast<SdlSprites*>(&Platform.Sprites);
        ASSERT_NE(Sprites, nullptr);
        Folder = Temp.File("photos");
        fs::create_directory(Folder);
        ASSERT_TRUE(Platform.Sprites.sprite_create(Background, Width, Height, false));
    }

    std::unique_ptr<SdlPhotos> MakePhotos() { return std::make_unique<SdlPhotos>(*Sprites, Platform.System); }

    // Looks through the folder and waits until the look is done.
    static std::vector<PhotoFolder> LookAndWait(SdlPhotos& photos, const std::string& folder, bool inside)
    {
        photos.photos_look(folder, inside);
        std::vector<PhotoFolder> folders;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!photos.photos_folders(folders)) {
            if (Clock::now() > deadline) {
                ADD_FAILURE() << "the look through " << folder << " never ends";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return folders;
    }

    // The screen's pixel where the sprite, drawn at 0,0 over black, has its (x, y).
    Rgba ScreenPixel(int sprite, int x, int y)
    {
        Platform.Sprites.sprite_draw(Background, 0, 0);
        Platform.Sprites.sprite_draw_blended(sprite, 0, 0, 255);
        SDL_Surface* screen = ReadScreen(x, y, 1, 1);
        if (screen == nullptr)
            return {};
        const Colour c = Pixel(screen, 0, 0);
        return {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c >> 16),
                255};
    }

    static ::testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance)
    {
        return ColourNear(MakeColour(actual.R, actual.G, actual.B), MakeColour(expected.R, expected.G, expected.B),
                          tolerance);
    }

    // Every line names one of these files.
    static ::testing::AssertionResult EachNamed(const std::vector<std::string>& lines,
                                                const std::vector<std::string>& files)
    {
        for (const std::string& file : files)
            if (std::none_of(lines.begin(), lines.end(), [&file](const std::string& line) {
                    return line.rfind("Picture left out (" + file + "): ", 0) == 0;
                }))
                return ::testing::AssertionFailure() << file << " is not named in the lines left out";
        return ::testing::AssertionSuccess();
    }

    static constexpr int Background = 1;
    SdlSprites* Sprites = nullptr;
    std::string Folder;
};

Bytes Solid(int width, int height, Rgba colour, const char* type)
{
    PixbufPtr picture = MakePicture(width, height, false, [colour](int, int) { return colour; });
    return Encode(picture.get(), type);
}

TEST_F(PhotosTest, EveryFormatBecomesAFramedFace)
{
    struct Format {
        std::string Name;
        Rgba Colour;
    };
    std::vector<Format> formats;
    // Progressive JPEG, through convert, checked to be progressive (SOF2).
    WriteBytes(Temp.File("red.png"), Solid(300, 200, Red, "png"));
    ASSERT_TRUE(Convert(Temp.File("red.png"), "-interlace JPEG -quality 90", Folder + "/a-progressive.jpg"));
    const Bytes progressive = ReadBytes(Folder + "/a-progressive.jpg");
    const std::uint8_t progressiveStart[] = {0xFF, 0xC2};
    ASSERT_NE(
        std::search(progressive.begin(), progressive.end(), std::begin(progressiveStart), std::end(progressiveStart)),
        progressive.end());
    formats.push_back({"a-progressive.jpg", Red});
    // PNG with alpha: the left half transparent, so the rim's ivory shows through.
    PixbufPtr half = MakePicture(200, 200, true, [](int x, int) { return x < 100 ? Rgba{0, 0, 0, 0} : Green; });
    WriteBytes(Folder + "/b-alpha.png", Encode(half.get(), "png"));
    formats.push_back({"b-alpha.png", Green});
    ASSERT_TRUE(HasLoader("webp")) << "scripts/install-deps.sh installs webp-pixbuf-loader";
    WriteBytes(Folder + "/c-photo.webp", Solid(180, 240, Blue, "webp"));
    formats.push_back({"c-photo.webp", Blue});
    ASSERT_TRUE(Convert(Temp.File("red.png"), "-fill '#F0DC28' -colorize 100", Folder + "/d-first.gif"));
    formats.push_back({"d-first.gif", Yellow});
    WriteBytes(Folder + "/e-picture.bmp", Solid(100, 100, Green, "bmp"));
    formats.push_back({"e-picture.bmp", Green});
    WriteBytes(Folder + "/f-scan.tiff", Solid(100, 150, Blue, "tiff"));
    formats.push_back({"f-scan.tiff", Blue});
    // HEIC and AVIF where this system has both the loader and a way to write one.
    for (const auto& [loader, name] : {std::pair<std::string, std::string>{"heif/avif", "g-phone.heic"},
                                       std::pair<std::string, std::string>{"avif", "h-phone.avif"}}) {
        if (HasLoader(loader) && Convert(Temp.File("red.png"), "-quality 90", Folder + "/" + name))
            formats.push_back({name, Red});
        else
            std::printf("photos: no %s here (loader %s, convert); not tried\n", name.c_str(),
                        HasLoader(loader) ? "present" : "missing");
    }

    auto photos = MakePhotos();
    const std::vector<PhotoFolder> folders = LookAndWait(*photos, Folder, false);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].Path, Folder);
    EXPECT_EQ(folders[0].Name, "photos");
    EXPECT_EQ(folders[0].Pictures, static_cast<std::int64_t>(formats.size()));
    const std::vector<std::string> files = photos->photos_files(Folder);
    ASSERT_EQ(files.size(), formats.size());
    photos->photos_prepare(files, Edge);
    for (std::size_t i = 0; i < formats.size(); ++i) {
        EXPECT_EQ(files[i], Folder + "/" + formats[i].Name);
        const int sprite = 10 + static_cast<int>(i);
        ASSERT_TRUE(photos->photos_sprite(sprite, static_cast<std::int64_t>(i))) << formats[i].Name;
        EXPECT_EQ(Platform.Sprites.sprite_width(sprite), Edge);
        EXPECT_EQ(Platform.Sprites.sprite_height(sprite), Edge);
        const int right = static_cast<int>(Edge * 3 / 4);
        EXPECT_TRUE(Near(ScreenPixel(sprite, right, Edge / 2), formats[i].Colour, 40)) << formats[i].Name;
        EXPECT_TRUE(Near(ScreenPixel(sprite, 0, 0), Rgba{0, 0, 0}, 0)) << formats[i].Name << ": corner not clear";
    }
    EXPECT_EQ(photos->photos_finished(), static_cast<std::int64_t>(formats.size()));
    // The transparent half of the PNG shows the ivory of the card.
    EXPECT_TRUE(Near(ScreenPixel(11, Edge / 4, Edge / 2), Rgba{246, 241, 231}, 12));
    EXPECT_TRUE(photos->photos_left_out().empty());
}

TEST_F(PhotosTest, ExifOrientationSixAndEightShowTheFaceUpright)
{
    WriteBytes(Folder + "/six.jpg", OrientedQuadrants(6, 400, 300));
    WriteBytes(Folder + "/eight.jpg", OrientedQuadrants(8, 300, 400));
    auto photos = MakePhotos();
    photos->photos_prepare({Folder + "/six.jpg", Folder + "/eight.jpg"}, Edge);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(photos->photos_sprite(20 + i, i));
        const int a = static_cast<int>(Edge / 4), b = static_cast<int>(Edge - Edge / 4);
        EXPECT_TRUE(Near(ScreenPixel(20 + i, a, a), Red, 40)) << "picture " << i;
        EXPECT_TRUE(Near(ScreenPixel(20 + i, b, a), Green, 40)) << "picture " << i;
        EXPECT_TRUE(Near(ScreenPixel(20 + i, a, b), Blue, 40)) << "picture " << i;
        EXPECT_TRUE(Near(ScreenPixel(20 + i, b, b), Yellow, 40)) << "picture " << i;
    }
}

TEST_F(PhotosTest, BadFilesAreLeftOutEachNamedAndNothingBlocks)
{
    PixbufPtr picture = MakePicture(320, 240, false, [](int x, int y) { return Quadrant(320, 240, x, y); });
    const Bytes jpeg = Encode(picture.get(), "jpeg");
    WriteBytes(Folder + "/good.jpg", jpeg);
    WriteBytes(Folder + "/good.png", Encode(picture.get(), "png"));
    // The start of a JPEG, then noise.
    Bytes damaged(jpeg.begin(), jpeg.begin() + 20);
    std::uint32_t noise = 12345;
    for (int i = 0; i < 6000; ++i) {
        noise = noise * 1103515245u + 12345u;
        damaged.push_back(static_cast<std::uint8_t>(noise >> 16));
    }
    WriteBytes(Folder + "/damaged.jpg", damaged);
    WriteBytes(Folder + "/truncated.jpg",
               Bytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2)));
    WriteBytes(Folder + "/empty.jpg", {});
    const std::string text = "Shopping list: milk, bread, film for the camera.\n";
    WriteBytes(Folder + "/notes.jpg", Bytes(text.begin(), text.end()));
    WriteBytes(Folder + "/huge.png", PngDeclaring(60000, 60000));
    ASSERT_EQ(mkfifo((Folder + "/pipe.jpg").c_str(), 0600), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = Folder + "/socket.png";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(symlink("loop.jpg", (Folder + "/loop.jpg").c_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", (Folder + "/zero.jpg").c_str()), 0);
    // Not named as a picture: not looked at, not logged.
    WriteBytes(Folder + "/readme.txt", Bytes(text.begin(), text.end()));

    const std::vector<std::string> notUsable = {Folder + "/empty.jpg", Folder + "/pipe.jpg", Folder + "/socket.png",
                                                Folder + "/loop.jpg", Folder + "/zero.jpg"};
    const std::vector<std::string> notPictures = {Folder + "/damaged.jpg", Folder + "/truncated.jpg",
                                                  Folder + "/notes.jpg", Folder + "/huge.png"};
    const Watchdog watchdog("the bad files", std::chrono::seconds(30));
    auto photos = MakePhotos();
    LookAndWait(*photos, Folder, false);
    // Regular and not empty: worth trying; the rest is left out by the look.
    std::vector<std::string> files = photos->photos_files(Folder);
    EXPECT_EQ(files,
              (std::vector<std::string>{Folder + "/damaged.jpg", Folder + "/good.jpg", Folder + "/good.png",
                                        Folder + "/huge.png", Folder + "/notes.jpg", Folder + "/truncated.jpg"}));
    std::vector<std::string> lines = photos->photos_left_out();
    EXPECT_EQ(lines.size(), notUsable.size());
    EXPECT_TRUE(EachNamed(lines, notUsable));
    for (const char* name : {"pipe.jpg", "socket.png", "zero.jpg"})
        EXPECT_NE(
            std::find(lines.begin(), lines.end(), "Picture left out (" + Folder + "/" + name + "): not a regular file"),
            lines.end())
            << name;

    // Each one handed over anyway (a folder can change after it is looked
    // through): only the good ones become faces, and nothing blocks.
    std::vector<std::string> all = files;
    all.insert(all.end(), notUsable.begin(), notUsable.end());
    const auto start = Clock::now();
    photos->photos_prepare(all, Edge);
    std::vector<std::string> made;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (photos->photos_sprite(30 + static_cast<int>(i), static_cast<std::int64_t>(i)))
            made.push_back(all[i]);
    std::printf("photos: %zu files tried in %.0f ms\n", all.size(),
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    EXPECT_EQ(made, (std::vector<std::string>{Folder + "/good.jpg", Folder + "/good.png"}));
    EXPECT_EQ(photos->photos_finished(), static_cast<std::int64_t>(all.size()));
    lines = photos->photos_left_out();
    for (const std::string& line : lines)
        std::printf("photos: %s\n", line.c_str());
    EXPECT_EQ(lines.size(), notUsable.size() + notPictures.size());
    EXPECT_TRUE(EachNamed(lines, notUsable));
    EXPECT_TRUE(EachNamed(lines, notPictures));
    EXPECT_TRUE(EachNamed(lines, {Folder + "/huge.png"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Picture left out (" + Folder + "/huge.png): too many pixels (60000x60000)"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Picture left out (" + Folder + "/notes.jpg): not a picture file"),
              lines.end());
    close(sock);
}

TEST_F(PhotosTest, AFolderOfTenThousandFilesIsLookedThroughQuickly)
{
    const std::string big = Temp.File("big");
    fs::create_directory(big);
    for (int i = 0; i < 10000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/IMG_%05d.jpg", i);
        std::ofstream(big + name) << 'x';
    }
    auto photos = MakePhotos();
    const auto start = Clock::now();
    const std::vector<PhotoFolder> folders = LookAndWait(*photos, big, false);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("photos: 10,000 files looked through in %.1f ms\n", seconds * 1000);
    // The aim is well under 0.2 s; the bound here only catches a look that
    // reads every file or the whole folder tree, without failing on a busy machine.
    EXPECT_LT(seconds, 2.0);
    ASSERT_EQ(folders.size(), 1u);
    // Only so many entries are read; "." and ".." may be among them.
    EXPECT_LE(folders[0].Pictures, MaxFolderEntries);
    EXPECT_GE(folders[0].Pictures, MaxFolderEntries - 2);
    const std::vector<std::string> files = photos->photos_files(big);
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end())) << "in name order";
}

TEST_F(PhotosTest, NamesThatAreNotUtf8AreShownWithReplacementsAndStillWork)
{
    const std::string holiday = Temp.File("Ferien\xE9");
    fs::create_directory(holiday);
    const std::string file = holiday + "/Strand\xFF.jpg";
    WriteBytes(file, Solid(200, 200, Green, "jpeg"));
    auto photos = MakePhotos();
    const std::vector<PhotoFolder> folders = LookAndWait(*photos, holiday, false);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].Path, holiday);
    EXPECT_EQ(folders[0].Name, "Ferien\xEF\xBF\xBD");
    EXPECT_EQ(folders[0].Pictures, 1);
    const std::vector<std::string> files = photos->photos_files(holiday);
    ASSERT_EQ(files, std::vector<std::string>{file});
    photos->photos_prepare(files, Edge);
    ASSERT_TRUE(photos->photos_sprite(40, 0));
    EXPECT_TRUE(Near(ScreenPixel(40, Edge / 2, Edge / 2), Green, 40));
    // A file that fails is logged with its name made readable.
    std::remove(file.c_str());
    photos->photos_prepare(files, Edge);
    EXPECT_FALSE(photos->photos_sprite(40, 0));
    const std::vector<std::string> lines = photos->photos_left_out();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, lines[0].find("): ")),
              "Picture left out (" + Temp.Path() + "/Ferien\xEF\xBF\xBD/Strand\xEF\xBF\xBD.jpg");
}

TEST_F(PhotosTest, FoldersDirectlyInsideAndFoldersThatGo)
{
    const auto put = [this](const std::string& path) {
        fs::create_directories(fs::path(path).parent_path());
        WriteBytes(path, Solid(64, 64, Red, "jpeg"));
    };
    put(Folder + "/top.jpg");
    put(Folder + "/Winter 10/a.jpg");
    put(Folder + "/Winter 10/b.jpg");
    put(Folder + "/Winter 9/c.jpg");
    put(Folder + "/Winter 9/deeper/not-looked-at.jpg");
    put(Folder + "/.thumbnails/hidden.jpg");
    put(Folder + "/.hidden.jpg");
    fs::create_directory(Folder + "/Empty");

    auto photos = MakePhotos();
    std::vector<PhotoFolder> folders = LookAndWait(*photos, Folder, true);
    std::vector<std::pair<std::string, std::int64_t>> found;
    for (const PhotoFolder& f : folders)
        found.emplace_back(f.Name, f.Pictures);
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::int64_t>>{
                         {"photos", 1}, {"Empty", 0}, {"Winter 9", 1}, {"Winter 10", 2}}));
    EXPECT_EQ(photos->photos_files(Folder + "/Winter 10/"),
              (std::vector<std::string>{Folder + "/Winter 10/a.jpg", Folder + "/Winter 10/b.jpg"}));

    // A batch whose files vanish before they are made: those fail, logged.
    const std::vector<std::string> files = photos->photos_files(Folder + "/Winter 10");
    fs::remove_all(Folder + "/Winter 10");
    photos->photos_prepare(files, Edge);
    EXPECT_FALSE(photos->photos_sprite(50, 0));
    EXPECT_FALSE(photos->photos_sprite(51, 1));
    EXPECT_TRUE(EachNamed(photos->photos_left_out(), files));

    // The folder goes while the game runs: a later look finds nothing.
    fs::remove_all(Folder);
    folders = LookAndWait(*photos, Folder, true);
    EXPECT_TRUE(folders.empty());
    EXPECT_TRUE(photos->photos_files(Folder).empty());
    EXPECT_TRUE(photos->photos_files(Folder + "/Winter 9").empty());
}

// The mode bits of a path.
unsigned ModeOf(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST_F(PhotosTest, TheCacheIsPrivateUsedAndMadeAgainWhenDamaged)
{
    std::vector<std::string> files;
    for (int i = 0; i < 4; ++i) {
        files.push_back(Folder + "/p" + std::to_string(i) + ".jpg");
        PixbufPtr picture = MakePicture(1200, 900, false, [i](int x, int y) {
            return Rgba{static_cast<std::uint8_t>(x * 255 / 1200), static_cast<std::uint8_t>(y * 255 / 900),
                        static_cast<std::uint8_t>(60 * i)};
        });
        WriteBytes(files.back(), Encode(picture.get(), "jpeg"));
    }
    // The modes are those the files are made with, whatever the umask.
    const mode_t umaskBefore = umask(0);
    const auto makeAll = [&](std::int64_t& decoded, double& ms) {
        auto photos = MakePhotos();
        const auto start = Clock::now();
        photos->photos_prepare(files, Edge);
        for (std::size_t i = 0; i < files.size(); ++i)
            EXPECT_TRUE(photos->photos_sprite(60 + static_cast<int>(i), static_cast<std::int64_t>(i)));
        ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        decoded = photos->PicturesDecoded();
        EXPECT_EQ(photos->CacheFolder(), Temp.File("cache") + "/glimmerdeck/photos");
        EXPECT_TRUE(photos->photos_left_out().empty());
    };
    std::int64_t decoded = 0;
    double firstMs = 0, secondMs = 0, thirdMs = 0;
    makeAll(decoded, firstMs);
    umask(umaskBefore);
    EXPECT_EQ(decoded, 4);
    const std::string cache = Temp.File("cache") + "/glimmerdeck/photos";
    EXPECT_EQ(ModeOf(Temp.File("cache") + "/glimmerdeck"), 0700u);
    EXPECT_EQ(ModeOf(cache), 0700u);
    std::vector<std::string> cached;
    for (const auto& entry : fs::directory_iterator(cache)) {
        cached.push_back(entry.path().string());
        EXPECT_EQ(ModeOf(entry.path().string()), 0600u) << entry.path();
    }
    std::sort(cached.begin(), cached.end());
    ASSERT_EQ(cached.size(), 4u) << "one file per face, no temporary left";
    const Rgba before = ScreenPixel(61, Edge / 2, Edge / 2);

    makeAll(decoded, secondMs);
    EXPECT_EQ(decoded, 0) << "every face from the cache";
    EXPECT_TRUE(Near(ScreenPixel(61, Edge / 2, Edge / 2), before, 0));
    std::printf("photos: 4 faces made in %.1f ms, from the cache in %.1f ms\n", firstMs, secondMs);

    // One copy damaged, one cut short: both made again, and rewritten.
    Bytes damaged = ReadBytes(cached[0]);
    damaged[damaged.size() / 2] ^= 0x40;
    WriteBytes(cached[0], damaged);
    Bytes cut = ReadBytes(cached[1]);
    cut.resize(cut.size() / 3);
    WriteBytes(cached[1], cut);
    makeAll(decoded, thirdMs);
    EXPECT_EQ(decoded, 2);
    EXPECT_TRUE(Near(ScreenPixel(61, Edge / 2, Edge / 2), before, 0));
    makeAll(decoded, thirdMs);
    EXPECT_EQ(decoded, 0) << "the damaged copies were made again";

    // A picture changed since: its old copy is stale and not used.
    PixbufPtr blue = MakePicture(100, 100, false, [](int, int) { return Blue; });
    WriteBytes(files[1], Encode(blue.get(), "jpeg"));
    makeAll(decoded, thirdMs);
    EXPECT_EQ(decoded, 1);
    EXPECT_TRUE(Near(ScreenPixel(61, Edge / 2, Edge / 2), Blue, 40));
}

TEST_F(PhotosTest, ACacheThatCannotBeWrittenOnlyCostsTime)
{
    WriteBytes(Folder + "/one.jpg", Solid(300, 300, Red, "jpeg"));
    // A file where the cache folder would go: nothing can be made there.
    // A read-only folder as well, which binds everyone but root.
    WriteBytes(Temp.File("not-a-folder"), {1});
    fs::create_directories(Temp.File("read-only/glimmerdeck/photos"));
    chmod(Temp.File("read-only/glimmerdeck/photos").c_str(), 0500);
    for (const std::string& home : {Temp.File("not-a-folder"), Temp.File("read-only")}) {
        setenv("XDG_CACHE_HOME", home.c_str(), 1);
        for (int run = 0; run < 2; ++run) {
            auto photos = MakePhotos();
            photos->photos_prepare({Folder + "/one.jpg"}, Edge);
            EXPECT_TRUE(photos->photos_sprite(70, 0)) << home;
            EXPECT_TRUE(Near(ScreenPixel(70, Edge / 2, Edge / 2), Red, 40)) << home;
            EXPECT_TRUE(photos->photos_left_out().empty());
            // Root writes into a read-only folder all the same.
            if (home == Temp.File("not-a-folder") || geteuid() != 0) {
                EXPECT_EQ(photos->PicturesDecoded(), 1) << home << ": nothing could be kept";
            }
        }
    }
    chmod(Temp.File("read-only/glimmerdeck/photos").c_str(), 0700);

    // A full disk: every write stops part way (a file size limit stands in
    // for the full disk; past it a write fails, as with ENOSPC).
    const std::string full = Temp.File("full");
    setenv("XDG_CACHE_HOME", full.c_str(), 1);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previousSignal = signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int run = 0; run < 2; ++run) {
        auto photos = MakePhotos();
        photos->photos_prepare({Folder + "/one.jpg"}, Edge);
        EXPECT_TRUE(photos->photos_sprite(70, 0)) << "a full disk";
        EXPECT_EQ(photos->PicturesDecoded(), 1) << "a full disk: nothing could be kept";
        EXPECT_TRUE(photos->photos_left_out().empty());
    }
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, previousSignal);
    EXPECT_TRUE(Near(ScreenPixel(70, Edge / 2, Edge / 2), Red, 40)) << "a full disk";
    EXPECT_TRUE(fs::is_empty(full + "/glimmerdeck/photos")) << "no part of a face is left behind";

    // No cache at all: neither variable set.
    unsetenv("XDG_CACHE_HOME");
    const std::string home = getenv("HOME") != nullptr ? getenv("HOME") : "";
    unsetenv("HOME");
    {
        auto photos = MakePhotos();
        EXPECT_EQ(photos->CacheFolder(), "");
        photos->photos_prepare({Folder + "/one.jpg"}, Edge);
        EXPECT_TRUE(photos->photos_sprite(70, 0));
    }
    if (!home.empty())
        setenv("HOME", home.c_str(), 1);
}

TEST_F(PhotosTest, TheFaceAskedForIsMadeBeforeTheRest)
{
    // Pictures that take a while each: PNGs are decoded at their full size.
    constexpr int Count = 8;
    std::vector<std::string> files;
    for (int i = 0; i < Count; ++i) {
        files.push_back(Folder + "/" + std::to_string(i) + ".png");
        PixbufPtr picture = MakePicture(1200, 900, false, [i](int x, int y) {
            return Rgba{static_cast<std::uint8_t>(x + i), static_cast<std::uint8_t>(y),
                        static_cast<std::uint8_t>(x ^ y)};
        });
        WriteBytes(files.back(), Encode(picture.get(), "png"));
    }
    auto photos = MakePhotos();
    photos->photos_prepare(files, Edge);
    ASSERT_TRUE(photos->photos_sprite(90, Count - 1));
    // At most the two begun before it was asked for, and itself.
    EXPECT_LE(photos->photos_finished(), 3);
    for (int i = 0; i < Count; ++i)
        EXPECT_TRUE(photos->photos_sprite(91, i));
    EXPECT_EQ(photos->photos_finished(), Count);
}

TEST_F(PhotosTest, ANewBatchDropsTheOldOne)
{
    std::vector<std::string> files;
    for (int i = 0; i < 6; ++i) {
        files.push_back(Folder + "/" + std::to_string(i) + ".png");
        WriteBytes(files.back(), Solid(400, 300, i % 2 == 0 ? Red : Blue, "png"));
    }
    auto photos = MakePhotos();
    photos->photos_prepare(files, Edge);
    photos->photos_prepare({files[1]}, Edge);
    EXPECT_FALSE(photos->photos_sprite(80, 1)) << "the old batch is gone";
    ASSERT_TRUE(photos->photos_sprite(80, 0));
    EXPECT_TRUE(Near(ScreenPixel(80, Edge / 2, Edge / 2), Blue, 40));
    EXPECT_EQ(photos->photos_finished(), 1);
    // A face asked for again (the screen opened anew) is made again from memory.
    ASSERT_TRUE(photos->photos_sprite(81, 0));
    EXPECT_EQ(Platform.Sprites.sprite_width(81), Edge);
}

} // namespace
} // namespace glimmer::testing
