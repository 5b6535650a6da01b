// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The null platform of the tests: records every call (one draw list per
// frame), is scripted with events, keys, mouse and failures, never sleeps,
// never opens a window, and turns the end of the process into an exception.

#include "platform/Platform.h"
#include "posix/PackTable.h"
#include "posix/PosixFiles.h"

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace glimmer::testing {

// Thrown by end_process so that tests catch the end of the program.
struct ProgramEnded {
    int Status;
};

struct DrawCall {
    std::string Op; // "draw", "blend" or "zoom"
    int Sprite;
    std::int64_t X; // width for "zoom"
    std::int64_t Y; // height for "zoom"
    std::int64_t Intensity;
    bool operator==(const DrawCall&) const = default;
};

class FakePlatform final : public Platform {
public:
    FakePlatform();

    // --- Script ------------------------------------------------------------
    ScreenSize Desktop{1280, 720};
    std::vector<ScreenSize> Modes{{1024, 768}, {1280, 720}, {1280, 1024}, {1920, 1080}};
    std::map<std::string, std::string> Env;
    std::string ExePath;
    LocalTime Time{2026, 3, 3, 18, 5, 9};
    MachineFacts Facts;
    // Names of operations that fail (or report nothing) while listed.
    std::set<std::string> Failing;
    bool Active = true;
    std::deque<int> Events;
    std::int64_t WindowMouseX = -1;
    std::int64_t WindowMouseY = -1;
    std::int64_t MouseX = 0;
    std::int64_t MouseY = 0;
    bool LeftHeld = false;
    bool RightHeld = false;
    // Presses that began and may have ended since the last mouse_examine; a
    // button found held that was up at the last look is a press as well.
    int LeftPresses = 0;
    int RightPresses = 0;
    // Keys released, one set for each keyboard_examine; empty when the queue is out.
    std::deque<std::set<int>> KeyPasses;
    void ReleaseKey(int key) { KeyPasses.push_back({key}); }
    // Game controllers by a number the test gives, plugged in while listed:
    // the buttons held, the presses since the last controller_examine (a
    // button held also needs its press), the left stick, and every rumble as
    // (percent, milliseconds) while it can rumble.
    struct Controller {
        std::set<int> Held;
        std::set<int> Presses;
        std::int64_t StickX = 0;
        std::int64_t StickY = 0;
        bool CanRumble = true;
        std::vector<std::pair<int, int>> Rumbles;
    };
    std::map<int, Controller> Controllers;
    void Seed(std::uint64_t seed) { rng_.seed(seed); }
    // A termination signal has come.
    bool Terminated = false;
    // Bytes the disk still takes; once they are used up every write fails as
    // on a full disk (none: no limit).
    std::optional<std::size_t> DiskSpace;
    // Every write takes at most one byte, as a write may.
    bool ShortWrites = false;
    // The connection to the display is lost at the start of this flip (0: never).
    int LoseDisplayAtFlip = 0;
    // The display goes away now: the game's action runs, or the process ends.
    [[noreturn]] void LoseDisplay();

    // --- Record ------------------------------------------------------------
    std::vector<std::string> Calls;
    // The entries named by decode_ahead, and every entry unpacked to memory
    // (its pack's path and its name), in order.
    std::vector<std::string> AheadNames;
    std::vector<std::pair<std::string, std::string>> UnpackedEntries;
    std::vector<std::vector<DrawCall>> Frames{{}};
    std::vector<int> Sleeps;
    int Flips = 0;
    std::vector<std::pair<std::string, std::string>> MessageBoxes;
    // Runs while a message box is up, as if the player looked around meanwhile.
    std::function<void()> WhileMessageBoxShows;
    // Runs inside platform_release, before it lets anything go.
    std::function<void()> WhileReleasing;
    // Where Calls and Frames stood when the display was lost (-1: it was not).
    std::int64_t CallsAtLoss = -1;
    std::int64_t FramesAtLoss = -1;
    std::int64_t DrawsAtLoss = -1;
    struct Sprite {
        std::int64_t TexW = 0, TexH = 0, ClipX = 0, ClipY = 0, ClipW = 0, ClipH = 0, DrawW = 0, DrawH = 0;
        bool KeepAlpha = false;
    };
    std::map<int, Sprite> Sprites;
    struct Image {
        std::int64_t W = 0, H = 0;
    };
    std::map<std::int64_t, Image> Images;
    struct Sound {
        int Status = SoundStopped;
        int Volume = 100;
        bool Loop = false;
    };
    std::map<int, Sound> Sounds;
    std::map<int, std::pair<int, bool>> Fonts; // points, bold
    int CurrentFont = 0;
    std::vector<std::string> TextsDrawn;
    // The text colour, the language and the pen of each entry of TextsDrawn.
    std::vector<Colour> TextColours;
    std::vector<std::string> TextLanguages;
    std::vector<std::pair<double, double>> TextPens;
    Colour CurrentTextColour = 0;
    std::string CurrentTextLanguage;
    std::pair<double, double> CurrentPen;

    const std::vector<DrawCall>& LastFrame() const { return Frames.back(); }
    std::int64_t CallCount(const std::string& name) const;

    // --- Platform ----------------------------------------------------------
    void platform_init() override;
    void decode_ahead(const std::string& packPath, const std::vector<std::string>& names) override;
    bool sprite_init() override;
    bool keyboard_init() override;
    bool mouse_init() override;
    bool sound_init() override;
    void platform_release() override;
    [[noreturn]] void end_process(int status) override;
    void on_display_lost(std::function<void()> action) override;

    std::vector<ScreenSize> screen_modes() override;
    ScreenSize desktop_size() override;
    bool screen_open_full(std::int64_t width, std::int64_t height, const std::string& title) override;
    bool window_open(std::int64_t width, std::int64_t height, const std::string& title, WindowStyle style) override;
    bool screen_open_in_window(std::int64_t width, std::int64_t height) override;
    void window_show() override;
    void window_present() override;
    void window_minimize() override;
    void window_close() override;
    int window_next_event() override;
    std::int64_t window_mouse_x() override;
    std::int64_t window_mouse_y() override;
    void message_box(const std::string& title, const std::string& text) override;
    void screen_close() override;
    void screen_flip() override;
    void screen_set_frame_rate(int framesPerSecond) override;
    bool screen_is_active() override;

    void sprite_set_filtering(Filtering filtering) override;
    bool sprite_from_memory(int number, const std::uint8_t* bytes, std::size_t size, bool keepAlpha) override;
    bool sprite_create(int number, std::int64_t width, std::int64_t height, bool keepAlpha) override;
    void sprite_free(int number) override;
    void sprite_clip(int number, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) override;
    void sprite_zoom(int number, std::int64_t width, std::int64_t height) override;
    void sprite_draw(int number, std::int64_t x, std::int64_t y) override;
    void sprite_draw_blended(int number, std::int64_t x, std::int64_t y, std::int64_t intensity) override;
    std::int64_t sprite_width(int number) override;
    std::int64_t sprite_height(int number) override;
    void sprite_set_key_colour(int number, Colour colour) override;
    bool sprite_grab_screen(int number, std::int64_t x, std::int64_t y, std::int64_t width,
                            std::int64_t height) override;
    bool sprite_save_png(int number, const std::string& path) override;
    bool sprite_begin_drawing(int number) override;
    void drawing_end() override;
    void draw_image(std::int64_t image, std::int64_t x, std::int64_t y) override;
    void draw_box(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, Colour colour) override;

    void keyboard_examine() override;
    bool key_released(int key) override;
    void mouse_examine() override;
    std::int64_t mouse_x() override;
    std::int64_t mouse_y() override;
    bool mouse_button(int button) override;
    bool mouse_pressed(int button) override;
    void controller_examine() override;
    bool controller_pressed(int button) override;
    bool controller_held(int button) override;
    std::int64_t controller_stick_x() override;
    std::int64_t controller_stick_y() override;
    void controller_rumble(int percent, int milliseconds) override;

    bool image_from_memory(std::int64_t number, const std::uint8_t* bytes, std::size_t size) override;
    std::int64_t image_create(std::int64_t width, std::int64_t height, Colour colour) override;
    bool image_copy_rect(std::int64_t source, std::int64_t target, std::int64_t x, std::int64_t y, std::int64_t width,
                         std::int64_t height) override;
    void image_resize(std::int64_t number, std::int64_t width, std::int64_t height) override;
    std::int64_t image_width(std::int64_t number) override;
    std::int64_t image_height(std::int64_t number) override;
    void image_free(std::int64_t number) override;

    void font_load(int number, const std::string& family, int points, bool bold) override;
    bool text_begin(std::int64_t image) override;
    void text_end() override;
    void text_font(int number) override;
    void text_colour(Colour colour) override;
    void text_language(const std::string& tag) override;
    void text_move_to(double x, double y) override;
    void text_draw(const std::string& text) override;
    void text_paragraph(const std::string& text, std::int64_t width, std::int64_t height, TextAlign align) override;
    double text_width(const std::string& text) override;

    std::int64_t pack_open(const std::string& path, PackKind kind) override;
    std::int64_t pack_unpack_to_memory(std::int64_t pack, std::uint8_t* buffer, std::int64_t capacity,
                                       const std::string& name) override;
    std::int64_t pack_unpack_to_file(std::int64_t pack, const std::string& path, const std::string& name) override;
    std::vector<PackEntry> pack_entries(std::int64_t pack) override;
    void pack_close(std::int64_t pack) override;

    bool sound_from_memory(int number, const std::uint8_t* bytes, std::size_t size) override;
    void sound_play(int number, bool loop) override;
    void sound_stop(int number) override;
    void sound_pause(int number) override;
    void sound_resume(int number) override;
    int sound_status(int number) override;
    void sound_volume(int number, int volume) override;
    void sound_free_all() override;

    std::string read_link(const std::string& path) override;
    std::optional<std::string> environment(const std::string& name) override;
    bool path_exists(const std::string& path) override;
    bool is_directory(const std::string& path) override;
    std::int64_t file_size(const std::string& path) override;
    bool make_directory(const std::string& path, unsigned mode) override;
    bool delete_file(const std::string& path) override;
    std::optional<std::vector<std::string>> list_directory(const std::string& path,
                                                           const std::string& pattern) override;
    std::optional<FileContents> read_file(const std::string& path) override;
    std::unique_ptr<FileReplacement> replace_file(const std::string& path) override;
    std::unique_ptr<FileStream> create_file(const std::string& path) override;
    LocalTime local_time() override;
    std::int64_t random(std::int64_t low, std::int64_t high) override;
    void sleep_ms(int milliseconds) override;
    bool termination_requested() override;
    MachineFacts machine_facts() override;

private:
    bool Fails(const std::string& op) const { return Failing.count(op) != 0; }
    void Record(const std::string& call) { Calls.push_back(call); }
    // Keeps a drawn text with its colour, language and pen.
    void NoteText(const std::string& text);
    Sprite* Find(int number);

    ssize_t Write(int fd, const void* data, std::size_t size);

    PackTable packs_;
    // Real files, written through Write.
    PosixFiles files_{[this](int fd, const void* data, std::size_t size) { return Write(fd, data, size); }};
    std::map<std::int64_t, std::string> packPaths_;
    std::mt19937_64 rng_{20261216};
    std::set<int> keysThisPass_;
    bool leftWasHeld_ = false, rightWasHeld_ = false;
    bool leftPressed_ = false, rightPressed_ = false;
    std::set<int> controllerPresses_, controllerHeld_;
    std::int64_t stickX_ = 0, stickY_ = 0;
    std::int64_t nextImage_ = 1000;
    std::function<void()> displayLost_;
};

} // namespace glimmer::testing
