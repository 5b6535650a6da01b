// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's photos as a deck: 24 camera-sized JPEGs (4000x3000, quality
// 90, a generated landscape with grain, not flat colour) made into 256-pixel
// card faces by the photo facility, on the real sprites.
//   (a) with an empty cache, against `djpeg -scale 1/8` run on the same 24
//       files one after another (one core) in the same run; target: ours not slower;
//   (b) from the cache, against the 24 winter faces unpacked from the data
//       pack and made into sprites as the game loads them; target: at most 1.2x;
//   (c) peak resident memory (VmHWM) of a fresh process that loads such a
//       deck (empty cache), against one that loads the winter deck; target:
//       at most 32 MiB more.
// Rounds alternate the two sides; medians and ratios are printed. Needs a
// display (bench/scripts/photos.sh starts one) and djpeg (libjpeg-turbo-progs).
//   bench_photos [--runs N] [--photos DIR] GlimmerdeckData.zelk
// --photos keeps the generated pictures in DIR (made once, used again).

#include "posix/PackTable.h"
#include "sdl/SdlFacilities.h"
#include "sdl/photos/SdlPhotos.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int Pictures = 24;
constexpr int PhotoWidth = 4000, PhotoHeight = 3000;
constexpr std::int64_t Edge = 256;
constexpr int FirstSprite = 100;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::uint32_t Hash(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Smooth noise from a coarse lattice, 0..1.
double Lattice(std::uint32_t seed, int x, int y)
{
    return Hash(seed ^ Hash(static_cast<std::uint32_t>(x) * 73856093U ^ static_cast<std::uint32_t>(y) * 19349663U)) /
           4294967295.0;
}

double ValueNoise(std::uint32_t seed, double x, double y)
{
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Lattice(seed, x0, y0), b = Lattice(seed, x0 + 1, y0);
    const double c = Lattice(seed, x0, y0 + 1), d = Lattice(seed, x0 + 1, y0 + 1);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// A photo-like picture: a sky, hills of fractal noise, a few soft round
// things, and per-pixel grain as a sensor gives it.
void MakePhoto(const std::string& path, std::uint32_t seed)
{
    GdkPixbuf* picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, PhotoWidth, PhotoHeight);
    const int stride = gdk_pixbuf_get_rowstride(picture);
    guchar* pixels = gdk_pixbuf_get_pixels(picture);
    // The large shapes are worked out on a grid 8 times coarser and blended.
    constexpr int Step = 8;
    const int gw = PhotoWidth / Step + 2, gh = PhotoHeight / Step + 2;
    std::vector<float> grid(static_cast<std::size_t>(gw * gh * 3));
    const double hue = (seed % 7) / 7.0;
    for (int gy = 0; gy < gh; ++gy)
        for (int gx = 0; gx < gw; ++gx) {
            const double x = gx * Step, y = gy * Step;
            double n = 0, amplitude = 0.5, frequency = 1.0 / 600;
            for (int octave = 0; octave < 5; ++octave) {
                n += amplitude * ValueNoise(seed + static_cast<std::uint32_t>(octave), x * frequency, y * frequency);
                amplitude *= 0.5;
                frequency *= 2.1;
            }
            const double horizon = PhotoHeight * (0.45 + 0.2 * (n - 0.5));
            double r, g, b;
            if (y < horizon) {
                const double t = y / horizon;
                r = 90 + 120 * t + 30 * hue;
                g = 140 + 80 * t;
                b = 230 - 40 * t;
            } else {
                const double t = (y - horizon) / (PhotoHeight - horizon);
                r = 60 + 110 * n + 60 * hue - 30 * t;
                g = 100 + 90 * n - 20 * t;
                b = 40 + 50 * n;
            }
            for (int k = 0; k < 5; ++k) {
                const double cx = Lattice(seed, k, 1) * PhotoWidth, cy = Lattice(seed, k, 2) * PhotoHeight;
                const double radius = 150 + 450 * Lattice(seed, k, 3);
                const double d = std::hypot(x - cx, y - cy) / radius;
                if (d < 1) {
                    const double w = (1 - d * d) * 0.8;
                    r = r * (1 - w) + w * 255 * Lattice(seed, k, 4);
                    g = g * (1 - w) + w * 255 * Lattice(seed, k, 5);
                    b = b * (1 - w) + w * 255 * Lattice(seed, k, 6);
                }
            }
            float* cell = &grid[static_cast<std::size_t>((gy * gw + gx) * 3)];
            cell[0] = static_cast<float>(r);
            cell[1] = static_cast<float>(g);
            cell[2] = static_cast<float>(b);
        }
    for (int y = 0; y < PhotoHeight; ++y) {
        const int gy = y / Step;
        const float fy = static_cast<float>(y % Step) / Step;
        guchar* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < PhotoWidth; ++x) {
            const int gx = x / Step;
            const float fx = static_cast<float>(x % Step) / Step;
            const float* c00 = &grid[static_cast<std::size_t>((gy * gw + gx) * 3)];
            const float* c10 = c00 + 3;
            const float* c01 = c00 + gw * 3;
            const float* c11 = c01 + 3;
            const std::uint32_t grain = Hash(seed * 2654435761U ^ static_cast<std::uint32_t>(y * PhotoWidth + x));
            for (int k = 0; k < 3; ++k) {
                const float top = c00[k] + (c10[k] - c00[k]) * fx;
                const float bottom = c01[k] + (c11[k] - c01[k]) * fx;
                const float v = top + (bottom - top) * fy + static_cast<float>((grain >> (8 * k)) & 0x1F) - 16.0f;
                row[x * 3 + k] = static_cast<guchar>(std::clamp(v, 0.0f, 255.0f));
            }
        }
    }
    char quality[] = "quality", ninety[] = "90";
    char* keys[] = {quality, nullptr};
    char* values[] = {ninety, nullptr};
    GError* error = nullptr;
    if (!gdk_pixbuf_savev(picture, path.c_str(), "jpeg", keys, values, &error)) {
        std::fprintf(stderr, "bench_photos: cannot write %s: %s\n", path.c_str(), error->message);
        std::exit(1);
    }
    g_object_unref(picture);
}

std::vector<std::string> MakePhotos(const std::string& folder)
{
    fs::create_directories(folder);
    std::vector<std::string> files;
    const auto start = Clock::now();
    int made = 0;
    for (int i = 0; i < Pictures; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/DSC_%04d.jpg", 1000 + i);
        files.push_back(folder + name);
        if (!fs::exists(files.back())) {
            MakePhoto(files.back(), static_cast<std::uint32_t>(7919 * (i + 1)));
            ++made;
        }
    }
    std::uintmax_t bytes = 0;
    for (const std::string& file : files)
        bytes += fs::file_size(file);
    std::printf("photos: %d JPEGs %dx%d in %s (%d made now in %.1f s), %.1f MiB in all\n", Pictures, PhotoWidth,
                PhotoHeight, folder.c_str(), made, MsSince(start) / 1000, static_cast<double>(bytes) / (1 << 20));
    return files;
}

// The facilities with a small window and its screen open, as the game has them.
struct Screen {
    glimmer::SdlFacilities Owner;
    glimmer::Facilities Platform{Owner.Hand()};

    bool Open()
    {
        Platform.Process.platform_init();
        return Platform.Process.sprite_init() &&
               Platform.Window.window_open(320, 240, "bench_photos", glimmer::WindowStyle::Framed) &&
               Platform.Screen.screen_open_in_window(320, 240);
    }
    glimmer::SdlSprites& Sprites() { return dynamic_cast<glimmer::SdlSprites&>(Platform.Sprites); }
    ~Screen() { Platform.Process.platform_release(); }
};

// Our side: the 24 faces made into sprites, the cache as it is.
double MakeDeck(Screen& screen, const std::vector<std::string>& files, std::int64_t* decoded = nullptr, int workers = 2)
{
    const auto start = Clock::now();
    glimmer::SdlPhotos photos(screen.Sprites(), screen.Platform.System, workers);
    photos.photos_prepare(files, Edge);
    for (int i = 0; i < Pictures; ++i)
        if (!photos.photos_sprite(FirstSprite + i, i)) {
            std::fprintf(stderr, "bench_photos: face %d not made\n", i);
            std::exit(1);
        }
    const double ms = MsSince(start);
    if (decoded != nullptr)
        *decoded = photos.PicturesDecoded();
    return ms;
}

// The winter deck as the game loads it: each card unpacked from the data
// pack into memory and made a sprite with its own alpha.
double LoadWinterDeck(Screen& screen, const std::string& pack)
{
    const auto start = Clock::now();
    const std::int64_t handle = screen.Platform.Packs.pack_open(pack, glimmer::PackKind::BlockPack);
    if (handle == 0) {
        std::fprintf(stderr, "bench_photos: %s is no data pack\n", pack.c_str());
        std::exit(1);
    }
    constexpr std::int64_t Capacity = 200 * 1024;
    std::vector<std::uint8_t> buffer(Capacity);
    for (int i = 0; i < Pictures; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "card%02d.png", i + 1);
        const std::int64_t size = screen.Platform.Packs.pack_unpack_to_memory(handle, buffer.data(), Capacity, name);
        if (size <= 0 || !screen.Platform.Sprites.sprite_from_memory(FirstSprite + i, buffer.data(),
                                                                     static_cast<std::size_t>(size), true)) {
            std::fprintf(stderr, "bench_photos: %s not loaded\n", name);
            std::exit(1);
        }
    }
    screen.Platform.Packs.pack_close(handle);
    return MsSince(start);
}

// djpeg at 1/8 on each file, one after another, each run to its end.
double Djpeg(const std::vector<std::string>& files)
{
    const auto start = Clock::now();
    for (const std::string& file : files) {
        const pid_t child = fork();
        if (child == 0) {
            execlp("djpeg", "djpeg", "-scale", "1/8", "-outfile", "/dev/null", file.c_str(), nullptr);
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "bench_photos: djpeg failed on %s (libjpeg-turbo-progs installed?)\n", file.c_str());
            std::exit(1);
        }
    }
    return MsSince(start);
}

long PeakKib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Runs this program again to load one deck in a fresh process; its peak in KiB.
long PeakOfChild(const char* self, const char* deck, const std::string& photos, const std::string& pack,
                 const std::string& cache)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        execl(self, self, "--memory", deck, photos.c_str(), pack.c_str(), nullptr);
        _exit(127);
    }
    close(pipeEnds[1]);
    char text[64] = {};
    const ssize_t got = read(pipeEnds[0], text, sizeof text - 1);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::strtol(text, nullptr, 10) : -1;
}

// The child of PeakOfChild: one deck loaded, then the peak printed.
int LoadForMemory(const std::string& deck, const std::string& folder, const std::string& pack)
{
    Screen screen;
    if (!screen.Open())
        return 1;
    if (deck == "photos") {
        std::vector<std::string> files;
        for (int i = 0; i < Pictures; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/DSC_%04d.jpg", 1000 + i);
            files.push_back(folder + name);
        }
        fs::remove_all(std::string(std::getenv("XDG_CACHE_HOME")) + "/glimmerdeck");
        MakeDeck(screen, files);
    } else {
        LoadWinterDeck(screen, pack);
    }
    // The deck drawn once, so that every texture exists as in a game.
    for (int i = 0; i < Pictures; ++i)
        screen.Platform.Sprites.sprite_draw_blended(FirstSprite + i, i * 8, 0, 255);
    screen.Platform.Screen.screen_flip();
    std::printf("%ld\n", PeakKib());
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--memory") == 0)
        return LoadForMemory(argv[2], argv[3], argv[4]);
    int runs = 7;
    std::string folder;
    std::string pack;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--photos" && i + 1 < argc)
            folder = argv[++i];
        else
            pack = arg;
    }
    if (pack.empty()) {
        std::fprintf(stderr, "usage: bench_photos [--runs N] [--photos DIR] GlimmerdeckData.zelk\n");
        return 2;
    }
    const std::string work = fs::temp_directory_path() / ("glimmerdeck-bench-photos." + std::to_string(getpid()));
    if (folder.empty())
        folder = work + "/photos";
    const std::string cache = work + "/cache";
    // Only the game's own folder in it is emptied between rounds: the GL
    // driver keeps its shader cache beside it.
    const std::string photoCache = cache + "/glimmerdeck";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    fs::create_directories(cache);
    const std::vector<std::string> files = MakePhotos(folder);

    Screen screen;
    if (!screen.Open()) {
        std::fprintf(stderr, "bench_photos: no screen (is DISPLAY set? bench/scripts/photos.sh starts one)\n");
        return 1;
    }
    // Once each, unmeasured: the files in the page cache, the decoders loaded.
    Djpeg(files);
    fs::remove_all(photoCache);
    MakeDeck(screen, files);
    LoadWinterDeck(screen, pack);

    std::vector<double> cold, oneWorker, djpeg, warm, winter;
    std::int64_t decoded = 0;
    for (int run = 0; run < runs; ++run) {
        const bool oursFirst = run % 2 == 0;
        if (!oursFirst)
            djpeg.push_back(Djpeg(files));
        fs::remove_all(photoCache);
        cold.push_back(MakeDeck(screen, files, &decoded));
        if (decoded != Pictures)
            std::fprintf(stderr, "bench_photos: %lld decoded with an empty cache\n", static_cast<long long>(decoded));
        fs::remove_all(photoCache);
        oneWorker.push_back(MakeDeck(screen, files, &decoded, 1));
        if (decoded != Pictures)
            std::fprintf(stderr, "bench_photos: %lld decoded with an empty cache\n", static_cast<long long>(decoded));
        if (oursFirst)
            djpeg.push_back(Djpeg(files));
    }
    for (int run = 0; run < runs; ++run) {
        const bool oursFirst = run % 2 == 0;
        if (!oursFirst)
            winter.push_back(LoadWinterDeck(screen, pack));
        warm.push_back(MakeDeck(screen, files, &decoded));
        if (decoded != 0)
            std::fprintf(stderr, "bench_photos: %lld decoded with a full cache\n", static_cast<long long>(decoded));
        if (oursFirst)
            winter.push_back(LoadWinterDeck(screen, pack));
    }
    std::vector<double> photosPeak, winterPeak;
    for (int run = 0; run < std::min(runs, 5); ++run) {
        const bool oursFirst = run % 2 == 0;
        if (!oursFirst)
            winterPeak.push_back(static_cast<double>(PeakOfChild(argv[0], "winter", folder, pack, cache)));
        photosPeak.push_back(static_cast<double>(PeakOfChild(argv[0], "photos", folder, pack, cache)));
        if (oursFirst)
            winterPeak.push_back(static_cast<double>(PeakOfChild(argv[0], "winter", folder, pack, cache)));
    }
    std::printf("rounds: %d (memory: %zu), edge %lld, %s\n", runs, photosPeak.size(), static_cast<long long>(Edge),
                "medians");
    std::printf(
        "(a) empty cache: ours %.1f ms, djpeg -scale 1/8 one after another %.1f ms, ratio %.2f (target <= 1.0)\n",
        Median(cold), Median(djpeg), Median(cold) / Median(djpeg));
    std::printf("    the same on one worker %.1f ms, ratio %.2f\n", Median(oneWorker),
                Median(oneWorker) / Median(djpeg));
    std::printf("(b) from cache:  ours %.1f ms, winter faces from the data pack %.1f ms, ratio %.2f (target <= 1.2)\n",
                Median(warm), Median(winter), Median(warm) / Median(winter));
    std::printf("(c) peak memory: photo deck %.1f MiB, winter deck %.1f MiB, difference %+.1f MiB (target <= 32)\n",
                Median(photosPeak) / 1024, Median(winterPeak) / 1024, (Median(photosPeak) - Median(winterPeak)) / 1024);
    // The cache, and the pictures unless --photos keeps them elsewhere.
    fs::remove_all(work);
    return 0;
}
