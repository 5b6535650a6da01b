// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/Fitting.h"

#include <algorithm>

namespace glimmer {

std::optional<FitPlan> PlanFit(std::int64_t iw, std::int64_t ih, std::int64_t sw, std::int64_t sh)
{
    if (iw < 100 || ih < 100 || sw <= 0 || sh <= 0) {
        return std::nullopt;
    }
    FitPlan plan;
    if (iw == sw && ih == sh) {
        plan.Copy = true;
        plan.ResizeWidth = sw;
        plan.ResizeHeight = sh;
        return plan;
    }
    if (iw / ih == sw / sh) {
        plan.ResizeWidth = sw;
        plan.ResizeHeight = sh;
        return plan;
    }
    const std::int64_t fittedHeight = (ih / 100) * (sw / (iw / 100));
    if (fittedHeight < sh) {
        // Truncation can leave the picture a few pixels short; never less than the screen.
        plan.ResizeWidth = std::max(sw, (iw / 100) * (sh / (ih / 100)));
        plan.ResizeHeight = sh;
        plan.CropX = (plan.ResizeWidth - sw) / 2;
    } else {
        plan.ResizeWidth = sw;
        plan.ResizeHeight = fittedHeight;
        plan.CropY = (fittedHeight - sh) / 2;
    }
    return plan;
}

} // namespace glimmer
