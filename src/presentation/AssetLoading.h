// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The music, every picture and the sound effects, from the data pack beside
// the executable.

namespace glimmer {

struct GameState;

// Tells the platform which entries of the data pack the music, picture and
// sound effect steps will unpack, in their order, so it may decode them meanwhile.
void DecodeAssetsAhead(GameState& g);
// "music.ogg" becomes sound 0; any failure ends the program.
void LoadMusic(GameState& g);
// Every picture under its sprite or image number; a missing one ends the program.
void LoadPictures(GameState& g);
// The winter faces again, after the player's pictures lay on them; false when one failed.
bool LoadCardFaces(GameState& g);
// Each sound effect under its numbers (see Sounds.h), after every other asset.
// They are optional: a missing or damaged one is logged FAILED and stays silent.
void LoadSoundEffects(GameState& g);
// Past the splashes their two screen-sized logos are never drawn again: they
// are let go. A reopened screen loads them with every picture, and they go
// again at the next pass.
void ReleaseSplashPictures(GameState& g);

} // namespace glimmer
