// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/ScreenModes.h"

#include "config/Log.h"
#include "ending/Ending.h"
#include "i18n/Catalogue.h"
#include "platform/Facilities.h"
#include "presentation/AssetLoading.h"
#include "presentation/OverlayScale.h"
#include "presentation/TextSprites.h"
#include "state/DisplayKind.h"
#include "state/GameState.h"

#include <algorithm>
#include <cstdlib>

namespace glimmer {

namespace {

// Turns the display kind and size kept in the game state into an open screen, and lists the window
// sizes on offer. ChooseScreenSize settles ScreenWidth, ScreenHeight and the overlay scale, which
// OpenGameScreen and the later picture and text steps rely on, so it has to come first.
// PrepareScreen finishes the work on a screen that is open. ReopenScreen closes the old display
// and runs that whole chain again with a new kind and size.
constexpr const char* DefaultWindowSize = "1280x720";

// Window sizes people use, offered wherever they fit on the desktop.
constexpr ScreenSize CommonWindowSizes[] = {
    {800, 600},  {1024, 768},  {1280, 720},  {1280, 800},  {1280, 1024}, {1366, 768},  {1440, 900},
    {1600, 900}, {1680, 1050}, {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160},
};

// A field as C's atoi reads it: blanks, a sign, digits.
std::int64_t ReadField(const std::string& text)
{
    return std::atoll(text.c_str());
}

// Both outputs are written even when the result is false, so a caller must then replace them.
// Without an "x" the height becomes 0 and the text is refused; "1280x720" splits into 1280 and
// 720.
bool ParseWindowSize(const std::string& mode, std::int64_t& width, std::int64_t& height)
{
    const auto x = mode.find('x');
    width = ReadField(mode.substr(0, x));
    height = x == std::string::npos ? 0 : ReadField(mode.substr(x + 1));
    return width > 0 && height > 0;
}

std::string SizeText(const ScreenSize& size)
{
    return std::to_string(size.Width) + "x" + std::to_string(size.Height);
}

// Null marks a kind outside the three, which OpenGameScreen takes as a reason to open nothing.
const char* KindWord(std::int64_t kind)
{
    switch (kind) {
    case DisplayFullScreen:
        return "Fullscreen";
    case DisplayWindowed:
        return "Windowed";
    case DisplayBorderless:
        return "Borderless";
    default:
        return nullptr;
    }
}

} // namespace

void ListWindowSizes(GameState& g)
{
    // Modes, the current size, the common sizes and the desktop overlap, so a text already listed
    // is skipped. The list is not emptied first: a second call adds to what is there.
    const auto add = [&g](const std::string& text) {
        if (std::find(g.WindowSizes.begin(), g.WindowSizes.end(), text) == g.WindowSizes.end()) {
            g.WindowSizes.push_back(text);
        }
    };
    for (const ScreenSize& mode : g.Screen.screen_modes()) {
        if (mode.Width >= 1024) {
            add(SizeText(mode));
        }
    }
    // A display lists few modes, often not the window's own size: the size
    // control always holds the window in use and the usual sizes that fit.
    std::int64_t width = 0;
    std::int64_t height = 0;
    // Added as it is spelled, because the size strip finds its selected row by comparing this
    // exact text.
    if (ParseWindowSize(g.ScreenMode, width, height)) {
        add(g.ScreenMode);
    }
    const ScreenSize desktop = g.Screen.desktop_size();
    for (const ScreenSize& size : CommonWindowSizes) {
        if (size.Width <= desktop.Width && size.Height <= desktop.Height) {
            add(SizeText(size));
        }
    }
    if (desktop.Width >= 800 && desktop.Height >= 600) {
        add(SizeText(desktop));
    }
    // Text order puts "1024x768" before "800x600".
    std::sort(g.WindowSizes.begin(), g.WindowSizes.end());
}

void ChooseScreenSize(GameState& g, bool logDesktop)
{
    const ScreenSize desktop = g.Screen.desktop_size();
    g.ScreenWidth = desktop.Width;
    g.ScreenHeight = desktop.Height;
    if (logDesktop) {
        LogField(g, "ScreenWidth:", g.ScreenWidth);
        LogField(g, "ScreenHeight:", g.ScreenHeight);
    }
    if (g.GameScreen == DisplayWindowed) {
        // A size the preferences spoil (no two positive numbers) gets the default window.
        if (!ParseWindowSize(g.ScreenMode, g.ScreenWidth, g.ScreenHeight)) {
            // The failed parse has already overwritten the desktop's size, so both numbers are set
            // anew here.
            ParseWindowSize(DefaultWindowSize, g.ScreenWidth, g.ScreenHeight);
        }
    }
    ChooseOverlayScale(g);
}

void OpenGameScreen(GameState& g)
{
    g.ScreenOpen = false;
    const char* kind = KindWord(g.GameScreen);
    if (kind == nullptr) {
        return;
    }
    if (g.GameScreen == DisplayFullScreen) {
        g.ScreenOpen = g.Screen.screen_open_full(g.ScreenWidth, g.ScreenHeight, WindowTitle);
    } else {
        const WindowStyle style = g.GameScreen == DisplayWindowed ? WindowStyle::Framed : WindowStyle::Borderless;
        // The window has to exist before a screen can open in it; when it fails, the second call
        // is skipped.
        g.ScreenOpen = g.Window.window_open(g.ScreenWidth, g.ScreenHeight, WindowTitle, style) &&
                       g.Screen.screen_open_in_window(g.ScreenWidth, g.ScreenHeight);
    }
    LogOutcome(g, std::string("Opening screen (") + kind + "):", g.ScreenOpen);
    if (g.ScreenOpen) {
        LogField(g, "Screenwidth:", g.ScreenWidth);
        LogField(g, "Screenheight:", g.ScreenHeight);
    }
}

void ShowGameWindow(GameState& g)
{
    if (HasWindow(g.GameScreen)) {
        g.Window.window_show();
        g.Window.window_present();
    }
}

void ReopenScreen(GameState& g, std::int64_t kind, const std::string& size)
{
    g.Screen.screen_close();
    // This asks about the kind being left, so it must run before GameScreen takes the new one.
    if (HasWindow(g.GameScreen)) {
        g.Window.window_close();
    }
    g.GameScreen = kind;
    g.ScreenMode = size;
    ChooseScreenSize(g, false);
    OpenGameScreen(g);
    if (!g.ScreenOpen) {
        // Drawing on without a screen is no option: end as a failed start-up does.
        FatalError(g, TextOf(g, "tErrorSCREEN"));
    }
    // Pictures come before texts: the text sprites are placed by the size of the menu picture and
    // draw the arrow images into the settings body.
    LoadPictures(g);
    RenderTextSprites(g);
    PrepareScreen(g);
}

void PrepareScreen(GameState& g)
{
    g.Screen.screen_set_frame_rate(60);
    g.Sprites.sprite_set_filtering(Filtering::Linear);
    ShowGameWindow(g);
}

} // namespace glimmer
