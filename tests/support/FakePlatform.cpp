// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FakePlatform.h"

#include "support/Files.h"
#include "support/ImageSize.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace glimmer::testing {

namespace fs = std::filesystem;

FakePlatform::FakePlatform()
{
    Facts.CpuBrand = "Test CPU @ 3.00GHz";
    Facts.CoresConfigured = 4;
    Facts.CoresOnline = 2;
    Facts.PhysicalMemory = 8589934592;
    Facts.AvailableMemory = 4294967296;
    Facts.Monitors = 1;
    Facts.KernelRelease = "6.1.0-test";
}

std::int64_t FakePlatform::CallCount(const std::string& name) const
{
    return std::count_if(Calls.begin(), Calls.end(),
                         [&name](const std::string& call) { return call == name || call.rfind(name + "(", 0) == 0; });
}

FakePlatform::Sprite* FakePlatform::Find(int number)
{
    const auto found = Sprites.find(number);
    return found == Sprites.end() ? nullptr : &found->second;
}

// --- Start-up and end ------------------------------------------------------

void FakePlatform::platform_init()
{
    Record("platform_init");
}

void FakePlatform::decode_ahead(const std::string& packPath, const std::vector<std::string>& names)
{
    Record("decode_ahead(" + packPath + ")");
    AheadNames = names;
}

bool FakePlatform::sprite_init()
{
    Record("sprite_init");
    return !Fails("sprite_init");
}

bool FakePlatform::keyboard_init()
{
    Record("keyboard_init");
    return !Fails("keyboard_init");
}

bool FakePlatform::mouse_init()
{
    Record("mouse_init");
    return !Fails("mouse_init");
}

bool FakePlatform::sound_init()
{
    Record("sound_init");
    return !Fails("sound_init");
}

void FakePlatform::platform_release()
{
    Record("platform_release");
    if (WhileReleasing)
        std::exchange(WhileReleasing, nullptr)();
    Fonts.clear();
    Sounds.clear();
    packs_.CloseAll();
    Sprites.clear();
    Images.clear();
}

void FakePlatform::end_process(int status)
{
    Record("end_process(" + std::to_string(status) + ")");
    throw ProgramEnded{status};
}

void FakePlatform::on_display_lost(std::function<void()> action)
{
    displayLost_ = std::move(action);
}

void FakePlatform::LoseDisplay()
{
    if (CallsAtLoss < 0) {
        CallsAtLoss = static_cast<std::int64_t>(Calls.size());
        FramesAtLoss = static_cast<std::int64_t>(Frames.size());
        DrawsAtLoss = static_cast<std::int64_t>(Frames.back().size());
    }
    Record("display_lost");
    if (auto action = std::exchange(displayLost_, nullptr))
        action();
    end_process(0);
}

// --- Screen ------------------------------------------------------------------

std::vector<ScreenSize> FakePlatform::screen_modes()
{
    return Fails("screen_modes") ? std::vector<ScreenSize>{} : Modes;
}

ScreenSize FakePlatform::desktop_size()
{
    return Desktop;
}

bool FakePlatform::screen_open_full(std::int64_t width, std::int64_t height, const std::string& title)
{
    Record("screen_open_full(" + std::to_string(width) + "x" + std::to_string(height) + "," + title + ")");
    return !Fails("screen_open_full");
}

bool FakePlatform::window_open(std::int64_t width, std::int64_t height, const std::string& title, WindowStyle style)
{
    Record("window_open(" + std::to_string(width) + "x" + std::to_string(height) + "," + title + "," +
           (style == WindowStyle::Framed ? "framed" : "borderless") + ")");
    return !Fails("window_open");
}

bool FakePlatform::screen_open_in_window(std::int64_t width, std::int64_t height)
{
    Record("screen_open_in_window(" + std::to_string(width) + "x" + std::to_string(height) + ")");
    Sprites.clear();
    return !Fails("screen_open_in_window");
}

void FakePlatform::window_show()
{
    Record("window_show");
}

void FakePlatform::window_present()
{
    Record("window_present");
}

void FakePlatform::window_minimize()
{
    Record("window_minimize");
}

void FakePlatform::window_close()
{
    Record("window_close");
}

int FakePlatform::window_next_event()
{
    if (Events.empty()) {
        return EventNone;
    }
    const int event = Events.front();
    Events.pop_front();
    return event;
}

std::int64_t FakePlatform::window_mouse_x()
{
    return WindowMouseX;
}

std::int64_t FakePlatform::window_mouse_y()
{
    return WindowMouseY;
}

void FakePlatform::message_box(const std::string& title, const std::string& text)
{
    Record("message_box");
    MessageBoxes.emplace_back(title, text);
    if (WhileMessageBoxShows)
        WhileMessageBoxShows();
}

void FakePlatform::screen_close()
{
    Record("screen_close");
    Sprites.clear();
}

void FakePlatform::screen_flip()
{
    if (LoseDisplayAtFlip != 0 && Flips + 1 >= LoseDisplayAtFlip)
        LoseDisplay();
    ++Flips;
    Frames.emplace_back();
}

void FakePlatform::screen_set_frame_rate(int framesPerSecond)
{
    Record("screen_set_frame_rate(" + std::to_string(framesPerSecond) + ")");
}

bool FakePlatform::screen_is_active()
{
    return Active;
}

// --- Sprites -----------------------------------------------------------------

void FakePlatform::sprite_set_filtering(Filtering filtering)
{
    Record(filtering == Filtering::Linear ? "sprite_set_filtering(linear)" : "sprite_set_filtering(nearest)");
}

bool FakePlatform::sprite_from_memory(int number, const std::uint8_t* bytes, std::size_t size, bool keepAlpha)
{
    const auto dims = DecodedSize(bytes, size);
    if (!dims || Fails("sprite_from_memory")) {
        return false;
    }
    Sprites[number] = {dims->Width, dims->Height, 0,        0, dims->Width, dims->Height,
                       dims->Width, dims->Height, keepAlpha};
    return true;
}

bool FakePlatform::sprite_create(int number, std::int64_t width, std::int64_t height, bool keepAlpha)
{
    if (Fails("sprite_create") || width <= 0 || height <= 0) {
        return false;
    }
    Sprites[number] = {width, height, 0, 0, width, height, width, height, keepAlpha};
    return true;
}

void FakePlatform::sprite_free(int number)
{
    Sprites.erase(number);
}

void FakePlatform::sprite_clip(int number, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    Sprite* s = Find(number);
    if (s == nullptr) {
        return;
    }
    s->ClipX = std::clamp<std::int64_t>(x, 0, s->TexW);
    s->ClipY = std::clamp<std::int64_t>(y, 0, s->TexH);
    s->ClipW = std::clamp<std::int64_t>(width, 0, s->TexW - s->ClipX);
    s->ClipH = std::clamp<std::int64_t>(height, 0, s->TexH - s->ClipY);
    s->DrawW = s->ClipW;
    s->DrawH = s->ClipH;
}

void FakePlatform::sprite_zoom(int number, std::int64_t width, std::int64_t height)
{
    Frames.back().push_back({"zoom", number, width, height, 0});
    if (Sprite* s = Find(number)) {
        s->DrawW = width;
        s->DrawH = height;
    }
}

void FakePlatform::sprite_draw(int number, std::int64_t x, std::int64_t y)
{
    Frames.back().push_back({"draw", number, x, y, 255});
}

void FakePlatform::sprite_draw_blended(int number, std::int64_t x, std::int64_t y, std::int64_t intensity)
{
    Frames.back().push_back({"blend", number, x, y, intensity});
}

std::int64_t FakePlatform::sprite_width(int number)
{
    const Sprite* s = Find(number);
    return s == nullptr ? 0 : s->DrawW;
}

std::int64_t FakePlatform::sprite_height(int number)
{
    const Sprite* s = Find(number);
    return s == nullptr ? 0 : s->DrawH;
}

void FakePlatform::sprite_set_key_colour(int number, Colour colour)
{
    Record("sprite_set_key_colour(" + std::to_string(number) + "," + std::to_string(colour) + ")");
}

bool FakePlatform::sprite_grab_screen(int number, std::int64_t x, std::int64_t y, std::int64_t width,
                                      std::int64_t height)
{
    Record("sprite_grab_screen(" + std::to_string(number) + "," + std::to_string(x) + "," + std::to_string(y) + "," +
           std::to_string(width) + "," + std::to_string(height) + ")");
    if (Fails("sprite_grab_screen")) {
        return false;
    }
    return sprite_create(number, width, height, false);
}

bool FakePlatform::sprite_save_png(int number, const std::string& path)
{
    Record("sprite_save_png(" + std::to_string(number) + "," + path + ")");
    if (Fails("sprite_save_png") || Find(number) == nullptr) {
        return false;
    }
    return WriteFile(path, "\x89PNG fake");
}

bool FakePlatform::sprite_begin_drawing(int number)
{
    return Find(number) != nullptr;
}

void FakePlatform::drawing_end() {}

void FakePlatform::draw_image(std::int64_t image, std::int64_t x, std::int64_t y)
{
    Record("draw_image(" + std::to_string(image) + "," + std::to_string(x) + "," + std::to_string(y) + ")");
}

void FakePlatform::draw_box(std::int64_t, std::int64_t, std::int64_t, std::int64_t, Colour) {}

// --- Input -------------------------------------------------------------------

void FakePlatform::keyboard_examine()
{
    keysThisPass_.clear();
    if (!KeyPasses.empty()) {
        keysThisPass_ = KeyPasses.front();
        KeyPasses.pop_front();
    }
}

bool FakePlatform::key_released(int key)
{
    return keysThisPass_.count(key) != 0;
}

void FakePlatform::mouse_examine()
{
    leftPressed_ = LeftPresses > 0 || (LeftHeld && !leftWasHeld_);
    rightPressed_ = RightPresses > 0 || (RightHeld && !rightWasHeld_);
    leftWasHeld_ = LeftHeld;
    rightWasHeld_ = RightHeld;
    LeftPresses = RightPresses = 0;
}

bool FakePlatform::mouse_pressed(int button)
{
    return button == MouseLeft ? leftPressed_ : button == MouseRight && rightPressed_;
}

std::int64_t FakePlatform::mouse_x()
{
    return MouseX;
}

std::int64_t FakePlatform::mouse_y()
{
    return MouseY;
}

bool FakePlatform::mouse_button(int button)
{
    return button == MouseLeft ? LeftHeld : button == MouseRight && RightHeld;
}

void FakePlatform::controller_examine()
{
    controllerPresses_.clear();
    controllerHeld_.clear();
    stickX_ = stickY_ = 0;
    for (auto& [number, controller] : Controllers) {
        controllerPresses_.insert(controller.Presses.begin(), controller.Presses.end());
        controller.Presses.clear();
        controllerHeld_.insert(controller.Held.begin(), controller.Held.end());
        const auto reach = [](std::int64_t x, std::int64_t y) { return std::max(std::llabs(x), std::llabs(y)); };
        if (reach(controller.StickX, controller.StickY) > reach(stickX_, stickY_)) {
            stickX_ = controller.StickX;
            stickY_ = controller.StickY;
        }
    }
}

bool FakePlatform::controller_pressed(int button)
{
    return controllerPresses_.count(button) != 0;
}

bool FakePlatform::controller_held(int button)
{
    return controllerHeld_.count(button) != 0;
}

std::int64_t FakePlatform::controller_stick_x()
{
    return stickX_;
}

std::int64_t FakePlatform::controller_stick_y()
{
    return stickY_;
}

void FakePlatform::controller_rumble(int percent, int milliseconds)
{
    for (auto& [number, controller] : Controllers) {
        if (controller.CanRumble) {
            controller.Rumbles.emplace_back(percent, milliseconds);
        }
    }
}

// --- Images ------------------------------------------------------------------

bool FakePlatform::image_from_memory(std::int64_t number, const std::uint8_t* bytes, std::size_t size)
{
    const auto dims = DecodedSize(bytes, size);
    if (!dims) {
        return false;
    }
    Images[number] = {dims->Width, dims->Height};
    return true;
}

std::int64_t FakePlatform::image_create(std::int64_t width, std::int64_t height, Colour)
{
    if (Fails("image_create")) {
        return 0;
    }
    Images[nextImage_] = {width, height};
    return nextImage_++;
}

bool FakePlatform::image_copy_rect(std::int64_t source, std::int64_t target, std::int64_t x, std::int64_t y,
                                   std::int64_t width, std::int64_t height)
{
    Record("image_copy_rect(" + std::to_string(source) + "," + std::to_string(target) + "," + std::to_string(x) + "," +
           std::to_string(y) + "," + std::to_string(width) + "," + std::to_string(height) + ")");
    const auto found = Images.find(source);
    if (found == Images.end() || x < 0 || y < 0 || x + width > found->second.W || y + height > found->second.H) {
        return false;
    }
    Images[target] = {width, height};
    return true;
}

void FakePlatform::image_resize(std::int64_t number, std::int64_t width, std::int64_t height)
{
    Record("image_resize(" + std::to_string(number) + "," + std::to_string(width) + "x" + std::to_string(height) + ")");
    const auto found = Images.find(number);
    if (found != Images.end()) {
        found->second = {width, height};
    }
}

std::int64_t FakePlatform::image_width(std::int64_t number)
{
    const auto found = Images.find(number);
    return found == Images.end() ? 0 : found->second.W;
}

std::int64_t FakePlatform::image_height(std::int64_t number)
{
    const auto found = Images.find(number);
    return found == Images.end() ? 0 : found->second.H;
}

void FakePlatform::image_free(std::int64_t number)
{
    Images.erase(number);
}

// --- Text: every code point is half the font's points wide ---------------------

void FakePlatform::font_load(int number, const std::string& family, int points, bool bold)
{
    Record("font_load(" + std::to_string(number) + "," + family + "," + std::to_string(points) + "," +
           (bold ? "bold" : "normal") + ")");
    Fonts[number] = {points, bold};
}

bool FakePlatform::text_begin(std::int64_t image)
{
    return Images.count(image) != 0;
}

void FakePlatform::text_end() {}

void FakePlatform::text_font(int number)
{
    CurrentFont = number;
}

void FakePlatform::text_colour(Colour colour)
{
    CurrentTextColour = colour;
}

void FakePlatform::text_language(const std::string& tag)
{
    CurrentTextLanguage = tag;
}

void FakePlatform::text_move_to(double x, double y)
{
    CurrentPen = {x, y};
}

void FakePlatform::text_draw(const std::string& text)
{
    NoteText(text);
}

void FakePlatform::text_paragraph(const std::string& text, std::int64_t, std::int64_t, TextAlign)
{
    NoteText(text);
}

void FakePlatform::NoteText(const std::string& text)
{
    TextsDrawn.push_back(text);
    TextColours.push_back(CurrentTextColour);
    TextLanguages.push_back(CurrentTextLanguage);
    TextPens.push_back(CurrentPen);
}

double FakePlatform::text_width(const std::string& text)
{
    const auto codePoints =
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    const auto font = Fonts.find(CurrentFont);
    const int points = font == Fonts.end() ? 10 : font->second.first;
    return static_cast<double>(codePoints) * points * 0.5;
}

// --- Packs: the real readers ---------------------------------------------------

std::int64_t FakePlatform::pack_open(const std::string& path, PackKind kind)
{
    const std::int64_t pack = Fails("pack_open") ? 0 : packs_.Open(path, kind);
    if (pack != 0) {
        packPaths_[pack] = path;
    }
    return pack;
}

std::int64_t FakePlatform::pack_unpack_to_memory(std::int64_t pack, std::uint8_t* buffer, std::int64_t capacity,
                                                 const std::string& name)
{
    UnpackedEntries.emplace_back(packPaths_[pack], name);
    return packs_.UnpackToMemory(pack, buffer, capacity, name);
}

std::int64_t FakePlatform::pack_unpack_to_file(std::int64_t pack, const std::string& path, const std::string& name)
{
    Record("pack_unpack_to_file(" + path + "," + name + ")");
    return packs_.UnpackToFile(pack, path, name);
}

std::vector<PackEntry> FakePlatform::pack_entries(std::int64_t pack)
{
    return packs_.Entries(pack);
}

void FakePlatform::pack_close(std::int64_t pack)
{
    packs_.Close(pack);
}

// --- Sound -------------------------------------------------------------------

bool FakePlatform::sound_from_memory(int number, const std::uint8_t*, std::size_t size)
{
    Record("sound_from_memory(" + std::to_string(number) + ")");
    if (size == 0 || Fails("sound_from_memory")) {
        return false;
    }
    Sounds[number] = Sound{};
    return true;
}

void FakePlatform::sound_play(int number, bool loop)
{
    Record("sound_play(" + std::to_string(number) + (loop ? ",loop)" : ")"));
    if (const auto found = Sounds.find(number); found != Sounds.end()) {
        found->second.Status = SoundPlaying;
        found->second.Loop = loop;
    }
}

void FakePlatform::sound_stop(int number)
{
    Record("sound_stop(" + std::to_string(number) + ")");
    if (const auto found = Sounds.find(number); found != Sounds.end()) {
        found->second.Status = SoundStopped;
    }
}

void FakePlatform::sound_pause(int number)
{
    Record("sound_pause(" + std::to_string(number) + ")");
    if (const auto found = Sounds.find(number); found != Sounds.end() && found->second.Status == SoundPlaying) {
        found->second.Status = SoundPaused;
    }
}

void FakePlatform::sound_resume(int number)
{
    Record("sound_resume(" + std::to_string(number) + ")");
    if (const auto found = Sounds.find(number); found != Sounds.end() && found->second.Status == SoundPaused) {
        found->second.Status = SoundPlaying;
    }
}

int FakePlatform::sound_status(int number)
{
    const auto found = Sounds.find(number);
    return found == Sounds.end() ? SoundMissing : found->second.Status;
}

void FakePlatform::sound_volume(int number, int volume)
{
    Record("sound_volume(" + std::to_string(number) + "," + std::to_string(volume) + ")");
    if (const auto found = Sounds.find(number); found != Sounds.end()) {
        found->second.Volume = std::clamp(volume, 0, 100);
    }
}

void FakePlatform::sound_free_all()
{
    Sounds.clear();
}

// --- System: real files, scripted environment, clock and chance ---------------

std::string FakePlatform::read_link(const std::string& path)
{
    return path == "/proc/self/exe" ? ExePath : std::string();
}

std::optional<std::string> FakePlatform::environment(const std::string& name)
{
    const auto found = Env.find(name);
    if (found == Env.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool FakePlatform::path_exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool FakePlatform::is_directory(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

std::int64_t FakePlatform::file_size(const std::string& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return -1;
    }
    return static_cast<std::int64_t>(fs::file_size(path, error));
}

bool FakePlatform::make_directory(const std::string& path, unsigned mode)
{
    Record("make_directory(" + path + ")");
    return ::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0;
}

bool FakePlatform::delete_file(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

std::optional<std::vector<std::string>> FakePlatform::list_directory(const std::string& path,
                                                                     const std::string& pattern)
{
    std::error_code error;
    fs::directory_iterator it(path, error);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) == 0) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<FileContents> FakePlatform::read_file(const std::string& path)
{
    return files_.read_file(path);
}

std::unique_ptr<FileReplacement> FakePlatform::replace_file(const std::string& path)
{
    return files_.replace_file(path);
}

std::unique_ptr<FileStream> FakePlatform::create_file(const std::string& path)
{
    return files_.create_file(path);
}

ssize_t FakePlatform::Write(int fd, const void* data, std::size_t size)
{
    if (DiskSpace) {
        if (*DiskSpace == 0) {
            errno = ENOSPC;
            return -1;
        }
        size = std::min(size, *DiskSpace);
    }
    if (ShortWrites) {
        size = std::min<std::size_t>(size, 1);
    }
    const ssize_t put = ::write(fd, data, size);
    if (DiskSpace && put > 0) {
        *DiskSpace -= static_cast<std::size_t>(put);
    }
    return put;
}

LocalTime FakePlatform::local_time()
{
    return Time;
}

std::int64_t FakePlatform::random(std::int64_t low, std::int64_t high)
{
    return std::uniform_int_distribution<std::int64_t>(low, high)(rng_);
}

void FakePlatform::sleep_ms(int milliseconds)
{
    Record("sleep_ms(" + std::to_string(milliseconds) + ")");
    Sleeps.push_back(milliseconds);
}

bool FakePlatform::termination_requested()
{
    return Terminated;
}

MachineFacts FakePlatform::machine_facts()
{
    return Facts;
}

} // namespace glimmer::testing
