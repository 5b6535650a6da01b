// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preferences file the game writes with every setting at its default,
// byte for byte: the form other tests compare with.

namespace glimmer::testing {

inline constexpr const char* DefaultPrefsFile = "\xEF\xBB\xBF\n"
                                                "; Glimmerdeck 1.0 Preferences\n"
                                                "[Settings]\n"
                                                "Language = en_GB\n"
                                                "Music = 1\n"
                                                "GameScreen = 0\n"
                                                "ScreenMode = 1280x720\n";

} // namespace glimmer::testing
