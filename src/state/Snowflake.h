// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One flake of the snow behind the cards.

#include <cstdint>

namespace glimmer {

struct Snowflake {
    std::int64_t X = 0;
    std::int64_t Y = 0;
    std::int64_t Speed = 0;
};

} // namespace glimmer
