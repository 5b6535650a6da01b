// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hit areas of the menu entries, dialog buttons and settings controls.

#include <array>
#include <cstdint>

namespace glimmer {

struct Button {
    std::int64_t Sprite = 0;
    std::int64_t X = 0;
    std::int64_t Y = 0;
    std::int64_t Width = 0;
};

constexpr int ButtonCount = 26;
using ButtonTable = std::array<Button, ButtonCount>;

// True when (x, y) lies strictly inside the button's area of the given height.
constexpr bool ButtonHit(const Button& b, std::int64_t x, std::int64_t y, std::int64_t height)
{
    return b.X < x && x < b.X + b.Width && b.Y < y && y < b.Y + height;
}

} // namespace glimmer
