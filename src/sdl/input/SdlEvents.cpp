// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl/input/SdlEvents.h"

#include "platform/Input.h"

#include <algorithm>
#include <utility>

namespace glimmer {

namespace {
// Events nobody takes (window events in full screen) must not pile up.
constexpr std::size_t QueueLimit = 256;

// The game's code of a key, 0 for keys it has no code for. Keycodes of
// printable keys are their lower-case ASCII; Escape is 27 and Return 13.
int GameKey(SDL_Keycode key)
{
    if (key > 0 && key < 128)
        return key;
    switch (key) {
    case SDLK_KP_ENTER:
        return KeyKeypadEnter;
    case SDLK_LEFT:
        return KeyLeft;
    case SDLK_RIGHT:
        return KeyRight;
    case SDLK_UP:
        return KeyUp;
    case SDLK_DOWN:
        return KeyDown;
    case SDLK_HOME:
        return KeyHome;
    case SDLK_END:
        return KeyEnd;
    default:
        return 0;
    }
}
} // namespace

void SdlEvents::Watch(Uint32 windowId, bool capture, int width, int height)
{
    WindowId = windowId;
    Capture = capture;
    Focused = windowId != 0;
    Minimized = false;
    Queue.clear();
    Width = width;
    Height = height;
    PointerX = PointerY = -1;
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (window != nullptr && SDL_GetMouseFocus() == window)
        SDL_GetMouseState(&PointerX, &PointerY);
    ReportedX = PointerX;
    ReportedY = PointerY;
    AbsoluteX = width / 2;
    AbsoluteY = height / 2;
    WindowX = WindowY = 0;
    if (window != nullptr && capture) {
        // SDL answers from what it last pumped: let it see the latest moves.
        SDL_PumpEvents();
        SDL_GetGlobalMouseState(&AbsoluteX, &AbsoluteY);
        SDL_GetWindowPosition(window, &WindowX, &WindowY);
        AbsoluteX -= WindowX;
        AbsoluteY -= WindowY;
    }
    CapturedX = std::clamp<std::int64_t>(AbsoluteX, 0, std::max(width - 1, 0));
    CapturedY = std::clamp<std::int64_t>(AbsoluteY, 0, std::max(height - 1, 0));
}

void SdlEvents::Pump()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        Sort(event);
}

void SdlEvents::Sort(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.windowID == WindowId)
            SortWindowEvent(event.window);
        break;
    case SDL_DROPFILE:
        if (event.drop.file != nullptr) {
            if (event.drop.windowID == WindowId || event.drop.windowID == 0)
                Enqueue(EventDropped, event.drop.file);
            SDL_free(event.drop.file);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.windowID == WindowId) {
            PointerX = AbsoluteX = event.motion.x;
            PointerY = AbsoluteY = event.motion.y;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.windowID == WindowId)
            SortButton(event.button);
        break;
    case SDL_KEYUP:
        // A new window has no keyboard focus for SDL until a later pump: its
        // keys then come without a window, and they are still ours.
        if (event.key.windowID == WindowId || event.key.windowID == 0) {
            if (const int key = GameKey(event.key.keysym.sym); key != 0)
                PendingReleases.insert(key);
        }
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
        Gamepads.Sort(event);
        break;
    default:
        break;
    }
}

void SdlEvents::SortWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        Enqueue(EventClose);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        Enqueue(EventRepaint);
        break;
    case SDL_WINDOWEVENT_MOVED:
        // The window manager places a new full screen after it shows: the
        // pointer stays put on the desktop, so it moves within the window.
        AbsoluteX += WindowX - event.data1;
        AbsoluteY += WindowY - event.data2;
        WindowX = event.data1;
        WindowY = event.data2;
        Enqueue(EventMoved);
        break;
    case SDL_WINDOWEVENT_RESIZED:
        Enqueue(EventResized);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Focused = true;
        Enqueue(EventActivated);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Focused = false;
        Enqueue(EventDeactivated);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        Minimized = true;
        Enqueue(EventMinimized);
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        Enqueue(EventMaximized);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        Minimized = false;
        Enqueue(EventRestored);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        PointerX = PointerY = -1;
        break;
    case SDL_WINDOWEVENT_ENTER:
        SDL_GetMouseState(&PointerX, &PointerY);
        break;
    default:
        break;
    }
}

void SdlEvents::SortButton(const SDL_MouseButtonEvent& event)
{
    PointerX = AbsoluteX = event.x;
    PointerY = AbsoluteY = event.y;
    // A press shorter than a frame still counts as held at the next examine.
    if (Capture && event.type == SDL_MOUSEBUTTONDOWN)
        PressedSinceExamine |= SDL_BUTTON(event.button);
    const bool inside = !Capture && event.x >= 0 && event.y >= 0 && event.x < Width && event.y < Height;
    if (!inside)
        return;
    if (event.type == SDL_MOUSEBUTTONUP && event.button == SDL_BUTTON_LEFT)
        Enqueue(EventLeftClick);
    else if (event.type == SDL_MOUSEBUTTONUP && event.button == SDL_BUTTON_RIGHT)
        Enqueue(EventRightClick);
    else if (event.type == SDL_MOUSEBUTTONDOWN && event.button == SDL_BUTTON_LEFT && event.clicks == 2)
        Enqueue(EventLeftDoubleClick);
}

void SdlEvents::Enqueue(int code, std::string path)
{
    if (Queue.size() >= QueueLimit)
        Queue.pop_front();
    Queue.push_back(Queued{code, PointerX, PointerY, std::move(path)});
}

int SdlEvents::window_next_event()
{
    Pump();
    if (Queue.empty()) {
        ReportedX = PointerX;
        ReportedY = PointerY;
        return EventNone;
    }
    const Queued next = Queue.front();
    Queue.pop_front();
    ReportedX = next.X;
    ReportedY = next.Y;
    ReportedPath = next.Path;
    return next.Code;
}

void SdlEvents::keyboard_examine()
{
    Pump();
    Releases = std::move(PendingReleases);
    PendingReleases.clear();
}

bool SdlEvents::key_released(int key)
{
    return Releases.erase(key) > 0;
}

void SdlEvents::mouse_examine()
{
    Pump();
    if (!Capture)
        return;
    // The movement is the change of the system pointer's place, so the game's
    // pointer sits where the desktop's would, whatever device moved it.
    CapturedX = std::clamp<std::int64_t>(AbsoluteX, 0, std::max(Width - 1, 0));
    CapturedY = std::clamp<std::int64_t>(AbsoluteY, 0, std::max(Height - 1, 0));
    Pressed = PressedSinceExamine;
    PressedSinceExamine = 0;
    Buttons = SDL_GetMouseState(nullptr, nullptr) | Pressed;
}

namespace {
bool HasButton(Uint32 mask, int button)
{
    if (button == MouseLeft)
        return (mask & SDL_BUTTON_LMASK) != 0;
    if (button == MouseRight)
        return (mask & SDL_BUTTON_RMASK) != 0;
    return false;
}
} // namespace

bool SdlEvents::mouse_button(int button)
{
    return HasButton(Buttons, button);
}

bool SdlEvents::mouse_pressed(int button)
{
    return HasButton(Pressed, button);
}

} // namespace glimmer
