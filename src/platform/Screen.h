// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The screen and the sprites drawn on it: what the game asks of the display.

#include <cstdint>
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

class ScreenFacility {
public:
    virtual ~ScreenFacility() = default;

    // --- Screen -----------------------------------------------------------
    virtual std::vector<ScreenSize> screen_modes() = 0;
    virtual ScreenSize desktop_size() = 0;
    virtual bool screen_open_full(std::int64_t width, std::int64_t height, const std::string& title) = 0;
    virtual bool window_open(std::int64_t width, std::int64_t height, const std::string& title, WindowStyle style) = 0;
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
    virtual bool sprite_from_memory(int number, const std::uint8_t* bytes, std::size_t size, bool keepAlpha) = 0;
    virtual bool sprite_create(int number, std::int64_t width, std::int64_t height, bool keepAlpha) = 0;
    // Lets the sprite go; drawing it afterwards draws nothing.
    virtual void sprite_free(int number) = 0;
    virtual void sprite_clip(int number, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) = 0;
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
    virtual void draw_box(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, Colour colour) = 0;
};

} // namespace glimmer
