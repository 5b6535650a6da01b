// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fixed sprite and image numbers.

namespace glimmer {

enum SpriteNumber : int {
    SpriteBackground = 0,
    SpritePointer = 1,
    SpriteShadow = 2,
    SpriteBack = 3,
    SpriteScreenshot = 4,
    SpriteFirstFace = 5,
    SpriteLastFace = 28,
    SpriteDimming = 29,
    SpriteMenu = 30,
    SpriteMenuShadow = 31,
    SpriteWellDone = 32,
    SpriteWellDoneShadow = 33,
    SpriteGradient = 34,
    SpriteGameLogo = 35,
    SpriteStudioLogo = 36,
    SpriteStart = 37,
    SpriteContinue = 38,
    SpriteContinueGrey = 39,
    SpriteSettings = 40,
    SpriteCredits = 41,
    SpriteQuit = 42,
    SpriteCreditsBody = 43,
    SpriteSettingsBody = 44,
    SpriteOk = 45,
    SpriteCancel = 46,
    SpriteYes = 47,
    SpriteNo = 48,
    SpriteQuitQuestion = 49,
    SpriteStartQuestion = 50,
    SpriteLeftOff = 52,
    SpriteRightOff = 54,
    SpriteBox = 55,
    SpriteBoxTicked = 56,
    SpriteLanguageStrip = 57,
    SpriteSizeStrip = 58,
    SpriteSizeStripGrey = 59,
    SpriteDisplayStrip = 60,
    SpriteSnowflake = 61,
    // The keyboard focus ring's colours, made when the ring first shows.
    SpriteFocusEdge = 62,
    SpriteFocusGlow = 63,
    // The board sizes of the settings, one row each.
    SpriteCardsStrip = 64,
    // The people at the screen, 1 to 4, and the computer's strengths, Off first.
    SpritePlayersStrip = 65,
    SpriteComputerStrip = 66,
    // Each player's name and count on their colour, in the players' order; the
    // end's outcome line; the mark round the player to play.
    SpriteFirstPlayerTag = 67,
    SpriteOutcome = 72,
    SpriteTurnMark = 73,
    // The Pictures row's pending choice, and the note a dropped folder brings.
    SpritePicturesChoice = 74,
    SpritePicturesNote = 75,
};

// Images held in main memory.
enum ImageNumber : int {
    ImageScratch = 0,
    ImageFitted = 1,
    ImageLeft = 51,
    ImageRight = 53,
};

} // namespace glimmer
