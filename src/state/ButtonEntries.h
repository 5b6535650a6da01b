// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The entries of the button table, one for each thing a click can hit.

#include "state/Buttons.h"

namespace glimmer {

enum ButtonEntry : int {
    // The main menu, top to bottom.
    EntryStart = 0,
    EntryContinue = 1,
    EntrySettings = 2,
    EntryCredits = 3,
    EntryQuit = 4,
    EntryCreditsOk = 5,
    // The answers of both questions.
    EntryYes = 6,
    EntryNo = 7,
    // The settings' arrows and box, row by row, then their buttons.
    EntryPreviousLanguage = 8,
    EntryNextLanguage = 9,
    EntryMusicBox = 10,
    EntryPreviousKind = 11,
    EntryNextKind = 12,
    EntryPreviousSize = 13,
    EntryNextSize = 14,
    EntrySettingsOk = 15,
    EntrySettingsCancel = 16,
    // The sound effects' box, added below the music's after the others.
    EntrySoundBox = 17,
    // The arrows of the board size, on the row below the window size.
    EntryFewerCards = 18,
    EntryMoreCards = 19,
    // The arrows of the people at the screen and of the computer's strength, below the cards.
    EntryFewerPlayers = 20,
    EntryMorePlayers = 21,
    EntryWeakerComputer = 22,
    EntryStrongerComputer = 23,
    // The arrows of the pictures on the cards, below the computer.
    EntryPreviousPictures = 24,
    EntryNextPictures = 25,
    EntryCount
};

static_assert(EntryCount == ButtonCount, "every entry needs its place in the button table");

} // namespace glimmer
