// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One drawing function per picture family; each writes its files into the folder
// (ending with "/") and throws std::runtime_error on failure.
#pragma once

#include "Typefaces.h"

#include <string>

namespace artgen {

void DrawBackground(const std::string& dir);
void DrawLogos(const std::string& dir, const Typefaces& faces);
void DrawCards(const std::string& dir, const Typefaces& faces);
void DrawPanel(const std::string& dir, const Typefaces& faces);
void DrawControls(const std::string& dir);
void DrawFinish(const std::string& dir);
void DrawPointerAndSnowflake(const std::string& dir);
// The full-screen pointer alone.
void DrawPointer(const std::string& dir);
// The desktop icon: icon-N.png for each hicolor size N and icon.svg.
void DrawIcons(const std::string& dir, const Typefaces& faces);

} // namespace artgen
