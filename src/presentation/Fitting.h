// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The arithmetic that fits a full-screen picture to the screen.

#include <cstdint>
#include <optional>

namespace glimmer {

struct FitPlan {
    bool Copy = false; // same size: copy as it is
    std::int64_t ResizeWidth = 0;
    std::int64_t ResizeHeight = 0;
    std::int64_t CropX = 0; // the screen-sized rectangle to take from the resized picture
    std::int64_t CropY = 0;
    bool operator==(const FitPlan&) const = default;
};

// How an image of iw x ih becomes sw x sh; nullopt when the picture is too
// small for the arithmetic (under 100 pixels either way) or the screen is empty.
std::optional<FitPlan> PlanFit(std::int64_t iw, std::int64_t ih, std::int64_t sw, std::int64_t sh);

} // namespace glimmer
