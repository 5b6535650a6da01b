// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The operations that one facility serves alone, handed straight to it.
#include "sdl/SdlPlatform.h"

namespace glimmer {

// --- Sprites -------------------------------------------------------------

void SdlPlatform::sprite_set_filtering(Filtering filtering)
{
    Sprites.SetFiltering(filtering);
}

bool SdlPlatform::sprite_from_memory(int number, const std::uint8_t* bytes, std::size_t size, bool keepAlpha)
{
    return Sprites.FromMemory(number, bytes, size, keepAlpha);
}

bool SdlPlatform::sprite_create(int number, std::int64_t width, std::int64_t height, bool keepAlpha)
{
    return Sprites.Create(number, width, height, keepAlpha);
}

void SdlPlatform::sprite_clip(int number, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    Sprites.Clip(number, x, y, width, height);
}

void SdlPlatform::sprite_free(int number)
{
    Sprites.Free(number);
}
void SdlPlatform::sprite_zoom(int number, std::int64_t width, std::int64_t height)
{
    Sprites.Zoom(number, width, height);
}
void SdlPlatform::sprite_draw(int number, std::int64_t x, std::int64_t y)
{
    Sprites.Draw(number, x, y);
}

void SdlPlatform::sprite_draw_blended(int number, std::int64_t x, std::int64_t y, std::int64_t intensity)
{
    Sprites.DrawBlended(number, x, y, intensity);
}

std::int64_t SdlPlatform::sprite_width(int number)
{
    return Sprites.Width(number);
}
std::int64_t SdlPlatform::sprite_height(int number)
{
    return Sprites.Height(number);
}
void SdlPlatform::sprite_set_key_colour(int number, Colour colour)
{
    Sprites.SetKeyColour(number, colour);
}

bool SdlPlatform::sprite_grab_screen(int number, std::int64_t x, std::int64_t y, std::int64_t width,
                                     std::int64_t height)
{
    return Sprites.GrabScreen(number, x, y, width, height);
}

bool SdlPlatform::sprite_save_png(int number, const std::string& path)
{
    return Sprites.SavePng(number, path);
}
bool SdlPlatform::sprite_begin_drawing(int number)
{
    return Sprites.BeginDrawing(number);
}
void SdlPlatform::drawing_end()
{
    Sprites.EndDrawing();
}
void SdlPlatform::draw_image(std::int64_t image, std::int64_t x, std::int64_t y)
{
    Sprites.DrawImage(Images.Get(image), x, y);
}

void SdlPlatform::draw_box(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, Colour colour)
{
    Sprites.DrawBox(x, y, width, height, colour);
}

// --- Input ---------------------------------------------------------------

void SdlPlatform::keyboard_examine()
{
    Events.ExamineKeyboard();
}
bool SdlPlatform::key_released(int key)
{
    return Events.KeyReleased(key);
}
void SdlPlatform::mouse_examine()
{
    Events.ExamineMouse();
}
std::int64_t SdlPlatform::mouse_x()
{
    return Events.MouseX();
}
std::int64_t SdlPlatform::mouse_y()
{
    return Events.MouseY();
}
bool SdlPlatform::mouse_button(int button)
{
    return Events.MouseButton(button);
}
bool SdlPlatform::mouse_pressed(int button)
{
    return Events.MousePressed(button);
}
void SdlPlatform::controller_examine()
{
    Events.ExamineControllers();
}
bool SdlPlatform::controller_pressed(int button)
{
    return Events.Controllers().Pressed(button);
}
bool SdlPlatform::controller_held(int button)
{
    return Events.Controllers().Held(button);
}
std::int64_t SdlPlatform::controller_stick_x()
{
    return Events.Controllers().StickX();
}
std::int64_t SdlPlatform::controller_stick_y()
{
    return Events.Controllers().StickY();
}
void SdlPlatform::controller_rumble(int percent, int milliseconds)
{
    Events.Controllers().Rumble(percent, milliseconds);
}
int SdlPlatform::window_next_event()
{
    return Events.NextWindowEvent();
}
std::int64_t SdlPlatform::window_mouse_x()
{
    return Events.WindowMouseX();
}
std::int64_t SdlPlatform::window_mouse_y()
{
    return Events.WindowMouseY();
}

// --- Images --------------------------------------------------------------

void SdlPlatform::LeaveImage(std::int64_t number)
{
    if (Text.DrawsOn(Images.Get(number)))
        Text.End();
}

bool SdlPlatform::image_from_memory(std::int64_t number, const std::uint8_t* bytes, std::size_t size)
{
    LeaveImage(number);
    return Images.FromMemory(number, bytes, size);
}

std::int64_t SdlPlatform::image_create(std::int64_t width, std::int64_t height, Colour colour)
{
    return Images.Create(width, height, colour);
}

bool SdlPlatform::image_copy_rect(std::int64_t source, std::int64_t target, std::int64_t x, std::int64_t y,
                                  std::int64_t width, std::int64_t height)
{
    LeaveImage(target);
    return Images.CopyRect(source, target, x, y, width, height);
}

void SdlPlatform::image_resize(std::int64_t number, std::int64_t width, std::int64_t height)
{
    LeaveImage(number);
    Images.Resize(number, width, height);
}

std::int64_t SdlPlatform::image_width(std::int64_t number)
{
    return Images.Width(number);
}
std::int64_t SdlPlatform::image_height(std::int64_t number)
{
    return Images.Height(number);
}

void SdlPlatform::image_free(std::int64_t number)
{
    LeaveImage(number);
    Images.Free(number);
}

// --- Text ----------------------------------------------------------------

void SdlPlatform::font_load(int number, const std::string& family, int points, bool bold)
{
    Text.LoadFont(number, family, points, bold);
}

bool SdlPlatform::text_begin(std::int64_t image)
{
    return Text.Begin(Images.Get(image));
}
void SdlPlatform::text_end()
{
    Text.End();
}
void SdlPlatform::text_font(int number)
{
    Text.Font(number);
}
void SdlPlatform::text_colour(Colour colour)
{
    Text.Colour(colour);
}
void SdlPlatform::text_language(const std::string& tag)
{
    Text.Language(tag);
}
void SdlPlatform::text_move_to(double x, double y)
{
    Text.MoveTo(x, y);
}
void SdlPlatform::text_draw(const std::string& text)
{
    Text.Draw(text);
}

void SdlPlatform::text_paragraph(const std::string& text, std::int64_t width, std::int64_t height, TextAlign align)
{
    Text.Paragraph(text, width, height, align);
}

double SdlPlatform::text_width(const std::string& text)
{
    return Text.Width(text);
}

// --- Packs ---------------------------------------------------------------

std::int64_t SdlPlatform::pack_open(const std::string& path, PackKind kind)
{
    return Packs.Open(path, kind);
}

std::int64_t SdlPlatform::pack_unpack_to_memory(std::int64_t pack, std::uint8_t* buffer, std::int64_t capacity,
                                                const std::string& name)
{
    return Packs.UnpackToMemory(pack, buffer, capacity, name);
}

std::int64_t SdlPlatform::pack_unpack_to_file(std::int64_t pack, const std::string& path, const std::string& name)
{
    return Packs.UnpackToFile(pack, path, name);
}

std::vector<PackEntry> SdlPlatform::pack_entries(std::int64_t pack)
{
    return Packs.Entries(pack);
}
void SdlPlatform::pack_close(std::int64_t pack)
{
    Packs.Close(pack);
}

// --- Sound ---------------------------------------------------------------

bool SdlPlatform::sound_from_memory(int number, const std::uint8_t* bytes, std::size_t size)
{
    return Sound.FromMemory(number, bytes, size, Ahead.get());
}

void SdlPlatform::sound_play(int number, bool loop)
{
    Sound.Play(number, loop);
}
void SdlPlatform::sound_stop(int number)
{
    Sound.Stop(number);
}
void SdlPlatform::sound_pause(int number)
{
    Sound.Pause(number);
}
void SdlPlatform::sound_resume(int number)
{
    Sound.Resume(number);
}
int SdlPlatform::sound_status(int number)
{
    return Sound.Status(number);
}
void SdlPlatform::sound_volume(int number, int volume)
{
    Sound.Volume(number, volume);
}
void SdlPlatform::sound_free_all()
{
    Sound.FreeAll();
}

// --- System --------------------------------------------------------------

std::string SdlPlatform::read_link(const std::string& path)
{
    return System.read_link(path);
}
std::optional<std::string> SdlPlatform::environment(const std::string& name)
{
    return System.environment(name);
}
bool SdlPlatform::path_exists(const std::string& path)
{
    return System.path_exists(path);
}
bool SdlPlatform::is_directory(const std::string& path)
{
    return System.is_directory(path);
}
std::int64_t SdlPlatform::file_size(const std::string& path)
{
    return System.file_size(path);
}
bool SdlPlatform::make_directory(const std::string& path, unsigned mode)
{
    return System.make_directory(path, mode);
}
bool SdlPlatform::delete_file(const std::string& path)
{
    return System.delete_file(path);
}

std::optional<std::vector<std::string>> SdlPlatform::list_directory(const std::string& path, const std::string& pattern)
{
    return System.list_directory(path, pattern);
}

std::optional<FileContents> SdlPlatform::read_file(const std::string& path)
{
    return Files.read_file(path);
}
std::unique_ptr<FileReplacement> SdlPlatform::replace_file(const std::string& path)
{
    return Files.replace_file(path);
}
std::unique_ptr<FileStream> SdlPlatform::create_file(const std::string& path)
{
    return Files.create_file(path);
}

LocalTime SdlPlatform::local_time()
{
    return System.local_time();
}
std::int64_t SdlPlatform::random(std::int64_t low, std::int64_t high)
{
    return System.random(low, high);
}
void SdlPlatform::sleep_ms(int milliseconds)
{
    System.sleep_ms(milliseconds);
}
bool SdlPlatform::termination_requested()
{
    return System.termination_requested();
}

MachineFacts SdlPlatform::machine_facts()
{
    MachineFacts facts = System.machine_facts();
    facts.Monitors = VideoReady ? Screen.MonitorCount() : 0;
    return facts;
}

} // namespace glimmer
