// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A folder of the player's own pictures as the deck: found, chosen, drawn at
// random for each deal and made into the face sprites ahead of it.

#include <cstdint>
#include <string>
#include <vector>

namespace glimmer {

struct GameState;
struct PhotoFolder;

// Looks through the player's Pictures folder, and the chosen folder wherever it lies.
void StartLookingForPictures(GameState& g);
// Once a pass: takes what ended looks found, checks the choice, takes a drop,
// makes the next deal's faces ahead and counts the note's frames down.
void FollowPictures(GameState& g);
// A file or folder dropped onto the window: its folder becomes the deck when it holds enough pictures.
void DropPictures(GameState& g, const std::string& path);
// The Pictures row's choices after Winter: the folders with enough pictures.
std::vector<PhotoFolder> PictureChoices(const GameState& g);
// Puts the deck's pictures for a deal on the face sprites and returns how
// many it made; 0 leaves the winter faces on them.
std::int64_t PutPicturesOnFaces(GameState& g);
// The faces of the board lying out made again, after the display reopened.
void RemakePictureFaces(GameState& g);
// How many folders PictureChoices offers.
std::int64_t PictureChoiceCount(const GameState& g);
// The Pictures row of the pending choice: 0 Winter, then PictureChoices from 1.
std::int64_t PendingPicturesRow(const GameState& g);
// The Pictures row's value drawn for the pending choice.
void ShowPendingPictures(GameState& g);
// The choice taken by the settings: the next deal's faces are made anew.
void PicturesChosen(GameState& g);
// The note over the screen's foot, while it lasts.
void DrawPicturesNote(GameState& g);

} // namespace glimmer
