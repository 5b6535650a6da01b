// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board's sound effects, heard when the player's switch is on and the
// game is not paused for lost focus; a found pair also rumbles the game
// controllers that can.

namespace glimmer {

struct GameState;

enum class SoundEffect { CardTurned, PairFound, PairBack, BoardCleared };

void PlaySoundEffect(GameState& g, SoundEffect effect);
// Paused for lost focus: what sounds stops, and nothing starts until released.
void HoldSoundEffects(GameState& g);
void ReleaseSoundEffects(GameState& g);

} // namespace glimmer
