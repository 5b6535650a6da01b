// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/MainLoop.h"

#include "audio/Music.h"
#include "game/ComputerPlay.h"
#include "game/PictureDeck.h"
#include "game/Turns.h"
#include "platform/Facilities.h"
#include "presentation/AssetLoading.h"
#include "presentation/ScreenModes.h"
#include "presentation/Sprites.h"
#include "screenshot/Screenshot.h"
#include "shell/ControllerInput.h"
#include "shell/KeyboardFocus.h"
#include "shell/Scenes.h"
#include "shell/Shutdown.h"
#include "state/DisplayKind.h"
#include "state/GameState.h"

namespace glimmer {

namespace {

void HandleWindowEvent(GameState& g, int event)
{
    switch (event) {
    case EventRepaint:
        g.Screen.screen_flip();
        break;
    case EventLeftClick:
        LeftClick(g, g.Input.window_mouse_x(), g.Input.window_mouse_y());
        break;
    case EventRightClick:
        RightClick(g);
        break;
    case EventMinimized:
        if (g.GameScreen == DisplayWindowed) {
            PauseMusic(g);
        }
        break;
    case EventRestored:
    case EventActivated:
        ResumeMusic(g);
        break;
    case EventDeactivated:
        if (g.GameScreen == DisplayBorderless) {
            PauseMusic(g);
            if (g.ScreenReopened == 0) {
                g.Window.window_minimize();
            } else {
                g.ScreenReopened = 0;
            }
        }
        break;
    case EventClose:
        g.QuitRequested = 1;
        break;
    case EventDropped:
        DropPictures(g, g.Input.window_dropped_path());
        break;
    default:
        break;
    }
}

void HandleWindowEvents(GameState& g)
{
    g.StopEventHandling = false;
    for (int event = g.Input.window_next_event(); event != EventNone; event = g.Input.window_next_event()) {
        HandleWindowEvent(g, event);
        if (g.StopEventHandling) {
            return; // the rest wait for the next pass
        }
    }
}

// Full screen reads no window events, but the window manager's close request
// (Alt+F4, the end of a session) must still quit and save.
void TakeCloseRequest(GameState& g)
{
    for (int event = g.Input.window_next_event(); event != EventNone; event = g.Input.window_next_event()) {
        if (event == EventClose) {
            g.QuitRequested = 1;
        }
    }
}

void FullScreenInput(GameState& g)
{
    g.Input.mouse_examine();
    if (g.Scene > SceneGameLogo) {
        g.Sprites.sprite_draw_blended(SpritePointer, g.Input.mouse_x(), g.Input.mouse_y(), 255);
    }
    // A press acts in the pass that sees it begin, not again while it is held.
    if (g.Input.mouse_pressed(MouseLeft)) {
        LeftClick(g, g.Input.mouse_x(), g.Input.mouse_y());
    }
    if (g.Input.mouse_pressed(MouseRight)) {
        RightClick(g);
    }
}

void AdvanceSplash(GameState& g)
{
    if (g.Scene == SceneStudioLogo && ++g.FrameCounter > 100) {
        g.Scene = SceneGameLogo;
        g.FrameCounter = 0;
    }
    if (g.Scene == SceneGameLogo && ++g.FrameCounter > 100) {
        g.Scene = SceneMenu;
        g.FrameCounter = 0;
    }
}

void SpaceKey(GameState& g)
{
    if (g.Scene == SceneStudioLogo) {
        g.Scene = SceneGameLogo;
        g.FrameCounter = 0;
    } else if (g.Scene == SceneGameLogo) {
        g.Scene = SceneMenu;
        g.FrameCounter = 0;
    }
}

void ReadKeys(GameState& g)
{
    g.Input.keyboard_examine();
    if (g.Input.key_released('s')) {
        TakeScreenshot(g);
    }
    if (g.Input.key_released('m') && g.Scene != SceneSettings) {
        ToggleMusic(g);
    }
    if (g.Input.key_released(KeyEscape)) {
        EscapeKey(g);
    }
    if (g.Input.key_released(KeySpace)) {
        SpaceKey(g);
    }
    FocusKeys(g);
}

} // namespace

void PrepareFirstPass(GameState& g)
{
    EndSessionWhenDisplayIsLost(g);
    PrepareScreen(g);
    if (g.Music != 0) {
        StartMusic(g);
    }
}

void RunPass(GameState& g)
{
    // A termination signal ends the game as a quit does, after this pass.
    if (g.System.termination_requested()) {
        g.QuitRequested = 1;
    }
    if (HasWindow(g.GameScreen)) {
        HandleWindowEvents(g);
    } else {
        TakeCloseRequest(g);
    }
    g.Screen.screen_flip();
    if (!g.Screen.screen_is_active()) {
        PauseMusic(g);
        g.System.sleep_ms(100);
        g.Screen.screen_flip();
        g.ScreenWasInactive = true;
        return;
    }
    if (g.ScreenWasInactive && g.GameScreen == DisplayFullScreen) {
        ResumeMusic(g);
    }
    g.ScreenWasInactive = false;
    DrawScene(g);
    if (g.GameScreen == DisplayFullScreen) {
        FullScreenInput(g);
    }
    AdvanceSplash(g);
    ResolveTurn(g);
    ReadKeys(g);
    ReadController(g);
    // Last, so the pass in which its turn began counts whatever began it.
    PlayComputerTurn(g);
    ReleaseSplashPictures(g);
    FollowPictures(g);
}

void MainLoop(GameState& g)
{
    while (g.QuitRequested != 1) {
        RunPass(g);
    }
}

} // namespace glimmer
