// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The display kinds, numbered as GameScreen and the preferences file number them.

#include <cstdint>

namespace glimmer {

enum DisplayKind : std::int64_t {
    DisplayFullScreen = 0,
    DisplayWindowed = 1,
    DisplayBorderless = 2,
};

// The settings step through the kinds in this order.
constexpr std::int64_t FirstDisplayKind = DisplayFullScreen;
constexpr std::int64_t LastDisplayKind = DisplayBorderless;

// Windowed and borderless displays have a window of their own, with its events.
constexpr bool HasWindow(std::int64_t kind)
{
    return kind == DisplayWindowed || kind == DisplayBorderless;
}

} // namespace glimmer
