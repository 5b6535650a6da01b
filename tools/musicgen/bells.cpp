// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sleigh bells from noise: a shake is a cluster of tiny clicks, each
// ringing a handful of narrow, high resonances, softened at the top.

#include <algorithm>
#include <array>
#include <cmath>

#include "dsp.h"
#include "synth.h"

namespace musicgen {

std::vector<float> sleighBells(float velocity, std::int64_t heldSamples, std::uint64_t seed)
{
    constexpr double kRate = kSampleRate;
    Rng rng(seed);
    // Jingles spread over most of the held time, thinning towards the end.
    const double spread = std::max(0.03, 0.6 * static_cast<double>(heldSamples) / kRate);
    const int jingles = 5 + static_cast<int>(spread / 0.02);
    const auto total = static_cast<std::int64_t>((spread + 0.35) * kRate);

    std::vector<double> excitation(total);
    for (int j = 0; j < jingles; ++j) {
        const double at = j == 0 ? 0.0 : rng.unit() * spread;
        const double amp = (0.5 + 0.5 * rng.unit()) * (1.0 - 0.6 * at / spread);
        const auto start = static_cast<std::int64_t>(at * kRate);
        const double decay = std::exp(-1.0 / (0.0015 * kRate));
        double e = amp;
        for (std::int64_t n = start; n < total && e > 1e-4; ++n, e *= decay) {
            excitation[n] += e * rng.bipolar();
        }
    }

    constexpr std::array<double, 5> kHz = {3900.0, 5300.0, 6700.0, 8100.0, 9800.0};
    constexpr std::array<double, 5> kQ = {180.0, 220.0, 260.0, 200.0, 240.0};
    std::vector<Bandpass> ring;
    for (std::size_t i = 0; i < kHz.size(); ++i) {
        ring.emplace_back(kHz[i] * (1.0 + 0.02 * rng.bipolar()), kQ[i], kRate);
    }
    OnePoleLowpass soften(7000.0, kRate);
    std::vector<double> sound(total);
    double peak = 0.0;
    for (std::int64_t n = 0; n < total; ++n) {
        double s = 0.05 * excitation[n];
        for (auto& r : ring)
            s += r(excitation[n]);
        sound[n] = soften(s);
        peak = std::max(peak, std::abs(sound[n]));
    }

    std::vector<float> out(total);
    const double gain = peak > 0.0 ? velocity / peak : 0.0;
    for (std::int64_t n = 0; n < total; ++n)
        out[n] = static_cast<float>(gain * sound[n]);
    return out;
}

} // namespace musicgen
