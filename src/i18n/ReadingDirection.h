// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which language the texts in use are in, and which way its reader reads.

#include <string>

namespace glimmer {

struct GameState;

// Whether a language tag ("he-IL", "ar") names a language written from right to left.
bool RightToLeftTag(const std::string& tag);
// The tag of the texts in use: the language file's own LANGID; empty when it has none.
const std::string& TextLanguage(const GameState& g);
// Whether the panels read from the right: the texts in use are Arabic, Hebrew or of their kind.
bool ReadsRightToLeft(const GameState& g);

} // namespace glimmer
