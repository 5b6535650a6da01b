// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// All state of the game, program-wide, in one place. The program has one
// instance; every test makes a fresh one. Members are named as the game's
// vocabulary names them.

#include "platform/Facilities.h"
#include "state/BoardCells.h"
#include "state/BoardSizes.h"
#include "state/Buttons.h"
#include "state/ControllerState.h"
#include "state/Focus.h"
#include "state/LanguageTable.h"
#include "state/PictureDeck.h"
#include "state/Players.h"
#include "state/Snowflake.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace glimmer {

class ComputerMind;

enum Scene : std::int64_t {
    SceneStudioLogo = 0,
    SceneGameLogo = 1,
    SceneBoard = 2,
    SceneMenu = 3,
    SceneStartQuestion = 4,
    SceneSettings = 5,
    SceneCredits = 6,
    SceneQuitQuestion = 7,
    SceneWellDone = 8,
};

struct CellRef {
    std::int64_t Column = 0;
    std::int64_t Row = 0;
};

struct GameState {
    explicit GameState(const Facilities& facilities)
        : Process(facilities.Process), Screen(facilities.Screen), Window(facilities.Window),
          Sprites(facilities.Sprites), Drawing(facilities.Drawing), Input(facilities.Input),
          Controllers(facilities.Controllers), Images(facilities.Images), Text(facilities.Text),
          Packs(facilities.Packs), Sound(facilities.Sound), Files(facilities.Files), System(facilities.System),
          Photos(facilities.Photos)
    {
    }

    // The outside world, one facility at a time.
    ProcessFacility& Process;
    ScreenFacility& Screen;
    WindowFacility& Window;
    SpriteFacility& Sprites;
    SpriteDrawingFacility& Drawing;
    InputFacility& Input;
    ControllerFacility& Controllers;
    ImageFacility& Images;
    TextFacility& Text;
    PackFacility& Packs;
    SoundFacility& Sound;
    FileFacility& Files;
    SystemFacility& System;
    PhotoFacility& Photos;

    std::vector<std::string> Arguments;

    // Settings, saved in the preferences file.
    std::string Language;
    std::int64_t Music = 1;
    // The board's sound effects: 1 on, 0 off.
    std::int64_t Sounds = 1;
    std::string ScreenMode = "1280x720";
    std::int64_t GameScreen = 0;
    // Cards of the next deal: one of BoardSizes.
    std::int64_t Cards = FullBoardCards;
    // People of the next deal, and the computer's strength beside them.
    std::int64_t Players = FewestPeople;
    std::int64_t Computer = ComputerOff;
    // The folder whose pictures the deals put on the cards; empty for the game's own winter pictures.
    std::string Pictures;
    // Language came from LANG, not from a preferences file.
    bool LanguageFromSystem = false;

    // Pending settings of the settings screen.
    std::string PendingLanguage;
    std::int64_t LanguageIndex = 0;
    std::int64_t PendingMusic = 1;
    std::int64_t PendingSounds = 1;
    std::int64_t PendingGameScreen = 0;
    std::string PendingScreenMode = "1280x720";
    std::int64_t PendingScreenModeIndex = 0;
    std::int64_t PendingCards = FullBoardCards;
    std::int64_t PendingPlayers = FewestPeople;
    std::int64_t PendingComputer = ComputerOff;
    std::string PendingPictures;
    // The list cursor of WindowSizes that the size arrows move.
    std::int64_t WindowSizesCursor = 0;

    // Directories and log.
    std::string GameDir;
    std::string UserDir;
    std::string SaveTo;
    bool LogEnabled = false;
    std::unique_ptr<FileStream> LogFile;
    std::string LogDate;

    // Loop state.
    // True while the game is paused for lost focus: no effect starts.
    bool SoundsHeld = false;
    // Which of the two card-turn voices sounds next, so two quick turns overlap.
    int NextTurnVoice = 0;
    std::int64_t Scene = SceneStudioLogo;
    std::int64_t QuitRequested = 0;
    std::int64_t FrameCounter = 0;
    std::int64_t ScreenReopened = 0;
    // Set by the settings OK in window mode: no more events this pass.
    bool StopEventHandling = false;
    // Full screen resumes the music it paused once the screen is active again.
    bool ScreenWasInactive = false;

    // Board and turns.
    BoardCells Board{};
    std::int64_t CardSize = 0;
    std::int64_t BoardX = 0;
    std::int64_t BoardY = 0;
    // Cards of the board lying out now, dealt or behind the first menu: its block is centred.
    std::int64_t BoardCards = FullBoardCards;
    std::int64_t CardsLeft = 48;
    std::int64_t TurnedCount = 0;
    CellRef FirstCell;
    CellRef SecondCell;
    std::int64_t GameStarted = 0;
    std::int64_t FadeLevel = 255;
    std::int64_t WellDoneLevel = 0;
    std::vector<Snowflake> Snowflakes;

    // The players of the deal lying out: its people, then the computer unless it is off.
    std::int64_t DealPeople = FewestPeople;
    std::int64_t DealComputer = ComputerOff;
    // The pairs each player found in this deal, in the players' order.
    std::vector<std::int64_t> PairsFound = std::vector<std::int64_t>(1, 0);
    std::int64_t PlayerToPlay = 0;
    // The player who started the last deal; -1 before the first.
    std::int64_t DealStarter = -1;
    // What the computer has seen of this deal; none while it does not play.
    std::shared_ptr<ComputerMind> Mind;
    // The cards the computer had up when it last looked (-1: not its turn), and
    // the passes it has waited since.
    std::int64_t ComputerHadUp = -1;
    std::int64_t ComputerWaited = 0;
    // The player's own pictures.
    PictureDeck Deck;

    // Screen.
    std::int64_t ScreenWidth = 0;
    std::int64_t ScreenHeight = 0;
    bool ScreenOpen = false;
    // The scale of everything over the board, in halves: 2 is 1x (presentation/OverlayScale).
    std::int64_t OverlayHalves = 2;
    // The splash logos are loaded and not yet let go.
    bool SplashPicturesHeld = false;
    std::vector<std::string> WindowSizes;

    // Languages and texts.
    std::map<std::string, std::string> TextCatalogue;
    LanguageHashTable LanguageTable;
    LanguageRowList LanguageRows;

    // Hit areas of the clickable texts and controls.
    ButtonTable Buttons{};

    // The keyboard's focus over the items of a scene.
    KeyboardFocus Focus;
    // Held directions and the stick of the game controllers.
    ControllerState Controller;
};

// The people of the deal lying out and the computer if it plays.
inline std::int64_t PlayerCount(const GameState& g)
{
    return g.DealPeople + (g.DealComputer != ComputerOff ? 1 : 0);
}

// The computer sits after the people.
inline bool ComputerToPlay(const GameState& g)
{
    return g.DealComputer != ComputerOff && g.PlayerToPlay == g.DealPeople;
}

} // namespace glimmer
