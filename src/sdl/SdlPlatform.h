// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real platform: SDL2 for the screen, sprites, input and sound, SDL2_image
// for pictures, pango and cairo for text, and the shared Linux pieces for
// packs, files, clock, chance and machine facts.

#include "platform/Platform.h"
#include "posix/PackTable.h"
#include "posix/PosixFiles.h"
#include "posix/PosixSystem.h"
#include "sdl/DecodeAhead.h"
#include "sdl/SdlEvents.h"
#include "sdl/SdlImages.h"
#include "sdl/SdlScreen.h"
#include "sdl/SdlSound.h"
#include "sdl/SdlSprites.h"
#include "sdl/SdlText.h"

#include <memory>

namespace glimmer {

// Carries out the game's platform calls on SDL and the Linux pieces it owns, and ties those pieces
// together where one call concerns several. Opening or closing a screen also points the sprites at
// the right renderer and the events at the right window. platform_init has to come first, because
// the screen calls and the sprite, keyboard and mouse checks depend on the video flag it sets.
// Shutdown goes through platform_release, reached from both the destructor and end_process, and is
// cut short once the X connection is lost.
class SdlPlatform final : public Platform {
public:
    SdlPlatform() = default;
    // When the driver is x11, the lost-connection handler finds this object through a raw pointer
    // set in platform_init, so the object must stay at its address while the connection is
    // watched.
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    ~SdlPlatform() override;

    // The signal hint is set before SDL_Init, which would otherwise install SDL's own handlers. A
    // video failure is not reported here: it shows later as false from sprite_init and the screen
    // calls. Controllers, images and sound codecs are started even without video.
    void platform_init() override;
    // A second call replaces the first batch: the old workers are withdrawn and destroyed before
    // the new ones are made.
    void decode_ahead(const std::string& packPath, const std::vector<std::string>& names) override;
    // Starts nothing itself: like the keyboard and mouse calls below, it returns the video flag,
    // which is false until platform_init has succeeded with a display.
    bool sprite_init() override;
    bool keyboard_init() override;
    bool mouse_init() override;
    bool sound_init() override;
    // Has to bear a second call: end_process runs it, and std::exit then runs the destructor too
    // if the platform is a static object. Sprites are freed after the screen closes but before the
    // window does.
    void platform_release() override;
    // After a lost display it flushes the C streams and leaves through _exit, so no destructors or
    // exit handlers run.
    [[noreturn]] void end_process(int status) override;
    // Keeps one action, the latest given. It runs at most once, and the process then ends with
    // status 0 even if the action returns.
    void on_display_lost(std::function<void()> action) override;

    // Empty without video, just as desktop_size then gives a default ScreenSize.
    std::vector<ScreenSize> screen_modes() override;
    ScreenSize desktop_size() override;
    // The current screen is closed before the new one is tried, so a failed open leaves none
    // behind. The two window variants below do the same.
    bool screen_open_full(std::int64_t width, std::int64_t height, const std::string& title) override;
    bool window_open(std::int64_t width, std::int64_t height, const std::string& title, WindowStyle style) override;
    // The size does not reach the window; it only tells the events which width and height to work
    // with.
    bool screen_open_in_window(std::int64_t width, std::int64_t height) override;
    void window_show() override;
    void window_present() override;
    void window_minimize() override;
    // With a full screen up, sprites and events belong to that screen and are left alone.
    // Otherwise the sprites drop their renderer before the window goes, and the events stop
    // following it.
    void window_close() override;
    int window_next_event() override;
    std::int64_t window_mouse_x() override;
    std::int64_t window_mouse_y() override;
    void message_box(const std::string& title, const std::string& text) override;
    // Sprites let go of the renderer first, since their textures belong to it. Fullness is noted
    // before closing; only a full screen needs the pointer shown again and the events reset.
    void screen_close() override;
    // Presents, then pumps events, then paces.
    void screen_flip() override;
    void screen_set_frame_rate(int framesPerSecond) override;
    // More than a query: it pumps events first, so a loop waiting on it still receives them
    // without flipping. Without a renderer the answer is false.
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
    // Ends text drawing first when it targets the image about to change.
    void LeaveImage(std::int64_t number);
    // Points the sprites and the events at the screen just opened or closed.
    void FollowScreen(int width, int height);
    // Stops the workers decoding ahead and drops what they made.
    void StopDecodingAhead();
    // The connection to the X server is gone: the game's action, then the end.
    [[noreturn]] static void DisplayLost();

    // An in-memory driver counts only if SDL_VIDEODRIVER names it: with "wayland,offscreen" and
    // SDL running "offscreen", the first name fails on length (7 against 9), the second matches,
    // and video stays ready.
    bool VideoReady = false;
    // Swapped to false on release, so a repeated release does not quit the controller subsystem
    // twice.
    bool ControllersStarted = false;
    // Once the display has gone, nothing may ask it anything again.
    bool DisplayGone = false;
    std::function<void()> DisplayLostAction;
    PosixSystem System;
    PosixFiles Files;
    PackTable Packs;
    // Text drawing can target one of these, so release ends the text before freeing them.
    SdlImages Images;
    SdlText Text;
    SdlSound Sound;
    // Must stay declared above Sprites, whose initialiser calls Composer() on it; members are
    // built in declaration order.
    SdlScreen Screen;
    SdlSprites Sprites{Screen.Composer()};
    SdlEvents Events;
    // The sprite and image code may hold a raw pointer to this, so StopDecodingAhead clears that
    // pointer before the reset.
    std::unique_ptr<DecodeAhead> Ahead;
};

} // namespace glimmer
