#pragma once
// The only door between the game and the outside world. The game's code
// reaches the screen, sprites, input, images, text drawing, packs, sound,
// the clock, chance, sleep and the machine through this interface; SDL lives
// behind it in platform/sdl, and tests drive the whole game through a fake.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace glimmer {

// Colour value: red | green << 8 | blue << 16, alpha << 24 where used.
using Colour = std::uint32_t;

constexpr Colour MakeColour(int r, int g, int b, int a = 255)
{
    return static_cast<Colour>(r) | static_cast<Colour>(g) << 8 | static_cast<Colour>(b) << 16 |
           static_cast<Colour>(a) << 24;
}

struct ScreenSize {
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    bool operator==(const ScreenSize&) const = default;
};

enum class WindowStyle { Framed, Borderless };
enum class Filtering { Nearest, Linear };
enum class TextAlign { Left, Centre, Right, Justified };
enum class PackKind { BlockPack, Zip };

// Event codes of window_next_event.
enum WindowEvent : int {
    EventNone = 0,
    EventClose = 2,
    EventRepaint = 4,
    EventMoved = 5,
    EventResized = 6,
    EventActivated = 7,
    EventDeactivated = 8,
    EventMinimized = 12,
    EventMaximized = 13,
    EventRestored = 14,
    EventRightClick = 16,
    EventLeftClick = 17,
    EventLeftDoubleClick = 18,
};

// Key codes of key_released: printable characters as lower-case ASCII.
constexpr int KeyEscape = 27;
constexpr int KeySpace = ' ';
constexpr int KeyReturn = '\r';
// Keys without a character have codes above the ASCII range.
constexpr int KeyKeypadEnter = 0x100;
constexpr int KeyLeft = 0x101;
constexpr int KeyRight = 0x102;
constexpr int KeyUp = 0x103;
constexpr int KeyDown = 0x104;
constexpr int KeyHome = 0x105;
constexpr int KeyEnd = 0x106;

// Mouse buttons of mouse_button.
constexpr int MouseLeft = 1;
constexpr int MouseRight = 2;

// Results of sound_status.
enum SoundStatus : int { SoundStopped = 0, SoundPlaying = 1, SoundPaused = 2, SoundMissing = 3 };

struct PackEntry {
    std::string Name;
    bool IsDirectory = false;
};

struct LocalTime {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

// Facts about the machine for the log's start-up report.
struct MachineFacts {
    std::string CpuBrand;
    std::int64_t CoresConfigured = 1;
    std::int64_t CoresOnline = 1;
    std::int64_t PhysicalMemory = 0;
    std::int64_t AvailableMemory = 0;
    std::int64_t Monitors = 0;
    std::optional<std::string> KernelRelease;
};

class Platform {
public:
    virtual ~Platform() = default;

    // --- Start-up and the end of the process -------------------------------
    // Window toolkit, image decoders and encoder, text drawing, both pack
    // kinds and the OGG decoder; no result is looked at.
    virtual void platform_init() = 0;
    // A hint, given once early in start-up: the game will soon unpack these
    // entries of the block pack, in this order, and make its sounds, sprites
    // and images of them. The platform may decode them ahead meanwhile;
    // nothing is reported, and every later operation gives what it would
    // have given without the hint.
    virtual void decode_ahead(const std::string& packPath, const std::vector<std::string>& names) = 0;
    virtual bool sprite_init() = 0;
    virtual bool keyboard_init() = 0;
    virtual bool mouse_init() = 0;
    // Audio device at 44100 Hz, S16, stereo, 512 samples, 32 channels.
    virtual bool sound_init() = 0;
    // Releases fonts, sounds, packs, the screen (restoring the video mode),
    // sprites, windows and images, in that order.
    virtual void platform_release() = 0;
    // Ends the process with the status; never returns.
    [[noreturn]] virtual void end_process(int status) = 0;
    // What the game does when the connection to the display is lost. The
    // action runs on the game's thread, inside whichever operation found the
    // loss, and must end the process; from then on platform_release and
    // end_process leave the display alone, and nothing more is drawn. Without
    // an action (the start, or an empty one) the process ends quietly with
    // status 0.
    virtual void on_display_lost(std::function<void()> action) = 0;

    // --- Screen -----------------------------------------------------------
    virtual std::vector<ScreenSize> screen_modes() = 0;
    virtual ScreenSize desktop_size() = 0;
    virtual bool screen_open_full(std::int64_t width, std::int64_t height, const std::string& title) = 0;
    virtual bool window_open(std::int64_t width, std::int64_t height, const std::string& title,
                             WindowStyle style) = 0;
    virtual bool screen_open_in_window(std::int64_t width, std::int64_t height) = 0;
    virtual void window_show() = 0;
    virtual void window_present() = 0;
    virtual void window_minimize() = 0;
    virtual void window_close() = 0;
    virtual int window_next_event() = 0;
    virtual std::int64_t window_mouse_x() = 0;
    virtual std::int64_t window_mouse_y() = 0;
    virtual void message_box(const std::string& title, const std::string& text) = 0;
    virtual void screen_close() = 0;
    // Shows the back buffer and holds the frame rate.
    virtual void screen_flip() = 0;
    virtual void screen_set_frame_rate(int framesPerSecond) = 0;
    virtual bool screen_is_active() = 0;

    // --- Sprites ----------------------------------------------------------
    virtual void sprite_set_filtering(Filtering filtering) = 0;
    virtual bool sprite_from_memory(int number, const std::uint8_t* bytes, std::size_t size,
                                    bool keepAlpha) = 0;
    virtual bool sprite_create(int number, std::int64_t width, std::int64_t height, bool keepAlpha) = 0;
    // Lets the sprite go; drawing it afterwards draws nothing.
    virtual void sprite_free(int number) = 0;
    virtual void sprite_clip(int number, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) = 0;
    virtual void sprite_zoom(int number, std::int64_t width, std::int64_t height) = 0;
    // Replaces the destination; colour is multiplied by alpha.
    virtual void sprite_draw(int number, std::int64_t x, std::int64_t y) = 0;
    virtual void sprite_draw_blended(int number, std::int64_t x, std::int64_t y, std::int64_t intensity) = 0;
    virtual std::int64_t sprite_width(int number) = 0;
    virtual std::int64_t sprite_height(int number) = 0;
    virtual void sprite_set_key_colour(int number, Colour colour) = 0;
    virtual bool sprite_grab_screen(int number, std::int64_t x, std::int64_t y, std::int64_t width,
                                    std::int64_t height) = 0;
    virtual bool sprite_save_png(int number, const std::string& path) = 0;
    virtual bool sprite_begin_drawing(int number) = 0;
    virtual void drawing_end() = 0;
    virtual void draw_image(std::int64_t image, std::int64_t x, std::int64_t y) = 0;
    virtual void draw_box(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                          Colour colour) = 0;

    // --- Input ------------------------------------------------------------
    virtual void keyboard_examine() = 0;
    virtual bool key_released(int key) = 0;
    virtual void mouse_examine() = 0;
    virtual std::int64_t mouse_x() = 0;
    virtual std::int64_t mouse_y() = 0;
    virtual bool mouse_button(int button) = 0;
    // The button went down since the previous mouse_examine: one press, however
    // long it is held and however short it was.
    virtual bool mouse_pressed(int button) = 0;

    // --- Images -----------------------------------------------------------
    virtual bool image_from_memory(std::int64_t number, const std::uint8_t* bytes, std::size_t size) = 0;
    // Returns the handle of a new opaque image filled with the colour, 0 on failure.
    virtual std::int64_t image_create(std::int64_t width, std::int64_t height, Colour colour) = 0;
    virtual bool image_copy_rect(std::int64_t source, std::int64_t target, std::int64_t x, std::int64_t y,
                                 std::int64_t width, std::int64_t height) = 0;
    virtual void image_resize(std::int64_t number, std::int64_t width, std::int64_t height) = 0;
    virtual std::int64_t image_width(std::int64_t number) = 0;
    virtual std::int64_t image_height(std::int64_t number) = 0;
    virtual void image_free(std::int64_t number) = 0;

    // --- Text drawing -----------------------------------------------------
    virtual void font_load(int number, const std::string& family, int points, bool bold) = 0;
    virtual bool text_begin(std::int64_t image) = 0;
    virtual void text_end() = 0;
    virtual void text_font(int number) = 0;
    virtual void text_colour(Colour colour) = 0;
    virtual void text_move_to(double x, double y) = 0;
    virtual void text_draw(const std::string& text) = 0;
    virtual void text_paragraph(const std::string& text, std::int64_t width, std::int64_t height,
                                TextAlign align) = 0;
    virtual double text_width(const std::string& text) = 0;

    // --- Packs ------------------------------------------------------------
    // Handle, or 0 when the file is missing or not of that kind.
    virtual std::int64_t pack_open(const std::string& path, PackKind kind) = 0;
    // Unpacked size; -1 when the entry is missing, larger than capacity, or damaged.
    virtual std::int64_t pack_unpack_to_memory(std::int64_t pack, std::uint8_t* buffer, std::int64_t capacity,
                                               const std::string& name) = 0;
    // Bytes written; -1 on failure, the file then removed.
    virtual std::int64_t pack_unpack_to_file(std::int64_t pack, const std::string& path,
                                             const std::string& name) = 0;
    virtual std::vector<PackEntry> pack_entries(std::int64_t pack) = 0;
    virtual void pack_close(std::int64_t pack) = 0;

    // --- Sound ------------------------------------------------------------
    virtual bool sound_from_memory(int number, const std::uint8_t* bytes, std::size_t size) = 0;
    virtual void sound_play(int number, bool loop) = 0;
    virtual void sound_stop(int number) = 0;
    virtual void sound_pause(int number) = 0;
    virtual void sound_resume(int number) = 0;
    virtual int sound_status(int number) = 0;
    virtual void sound_volume(int number, int volume) = 0;
    virtual void sound_free_all() = 0;

    // --- System: files, environment, clock, chance, sleep, machine ----------
    // Target of a symbolic link, read whole however long; empty on failure.
    virtual std::string read_link(const std::string& path) = 0;
    virtual std::optional<std::string> environment(const std::string& name) = 0;
    virtual bool path_exists(const std::string& path) = 0;
    virtual bool is_directory(const std::string& path) = 0;
    // Size in bytes of a regular file, -1 when there is none.
    virtual std::int64_t file_size(const std::string& path) = 0;
    virtual bool make_directory(const std::string& path, unsigned mode) = 0;
    virtual bool delete_file(const std::string& path) = 0;
    // Names in a directory matching a shell pattern (a leading dot only by a
    // dot, as in the shell); nullopt when it cannot be listed.
    virtual std::optional<std::vector<std::string>> list_directory(const std::string& path,
                                                                   const std::string& pattern) = 0;
    virtual LocalTime local_time() = 0;
    // Integer drawn uniformly from low to high, both included, from the one generator.
    virtual std::int64_t random(std::int64_t low, std::int64_t high) = 0;
    virtual void sleep_ms(int milliseconds) = 0;
    // True once SIGTERM, SIGINT or SIGHUP has come: the game should quit as
    // the player would, saving its settings.
    virtual bool termination_requested() = 0;
    virtual MachineFacts machine_facts() = 0;
};

} // namespace glimmer
