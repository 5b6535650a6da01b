// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Schroeder-Moorer reverb in the Freeverb layout (eight damped combs, four
// all-passes per side), plus a darkened ping-pong echo.

#include "effects.h"

#include <array>

#include "dsp.h"

namespace musicgen {
namespace {

// Turns two mono sends into the wet stereo sound of a room. Each sample goes through a reverb,
// where eight parallel combs per side are summed and then smeared by four all-passes in series,
// and through an echo whose two delay lines feed each other; the two results are added. Delay
// lines and filter states live in the effect objects, so what one sample leaves behind is heard in
// later ones. The looped and one-shot entry points share one routine and differ in the number of
// passes it makes over the sends.
class Comb {
public:
    explicit Comb(std::size_t size) : buf_(size) {}
    double operator()(double x, double feedback, double damp)
    {
        // Reading before writing makes the delay exactly the buffer's length.
        const double y = buf_[i_];
        // One-pole low-pass in the feedback path: the larger damp is, the faster high frequencies
        // die away. Its gain at DC is 1, so feedback must stay below 1 for the tail to decay.
        store_ = y * (1.0 - damp) + store_ * damp;
        buf_[i_] = x + store_ * feedback;
        i_ = (i_ + 1) % buf_.size();
        return y;
    }

private:
    std::vector<double> buf_;
    std::size_t i_ = 0;
    double store_ = 0.0;
};

class Allpass {
public:
    explicit Allpass(std::size_t size) : buf_(size) {}
    double operator()(double x)
    {
        const double b = buf_[i_];
        buf_[i_] = x + b * 0.5;
        i_ = (i_ + 1) % buf_.size();
        return b - x;
    }

private:
    std::vector<double> buf_;
    std::size_t i_ = 0;
};

class Reverb {
public:
    Reverb()
    {
        constexpr std::array<std::size_t, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        constexpr std::array<std::size_t, 4> kAllpasses = {556, 441, 341, 225};
        constexpr std::size_t kSpread = 23; // decorrelates the two sides
        // The right side gets the same lengths plus 23, for example 1139 samples against 1116 for
        // the first comb.
        for (std::size_t i = 0; i < 2; ++i) {
            for (auto n : kCombs)
                combs_[i].emplace_back(n + i * kSpread);
            for (auto n : kAllpasses)
                allpasses_[i].emplace_back(n + i * kSpread);
        }
    }
    void operator()(double x, double& left, double& right)
    {
        double out[2] = {0.0, 0.0};
        for (std::size_t i = 0; i < 2; ++i) {
            for (auto& c : combs_[i])
                out[i] += c(x * 0.015, 0.84, 0.35);
            // In series, unlike the combs: each all-pass takes the previous one's output.
            for (auto& a : allpasses_[i])
                out[i] = a(out[i]);
        }
        left = out[0];
        right = out[1];
    }

private:
    std::array<std::vector<Comb>, 2> combs_;
    std::array<std::vector<Allpass>, 2> allpasses_;
};

class PingPong {
public:
    // The delay must be positive, as it is both the buffer length and the modulus in the step
    // below.
    explicit PingPong(long delay) : left_(delay), right_(delay) {}
    void operator()(double x, double& outLeft, double& outRight)
    {
        // Both outputs are read before either line is written, since each line is fed from the
        // other's output.
        outLeft = left_[i_];
        outRight = right_[i_];
        left_[i_] = x + 0.35 * darkLeft_(outRight);
        // The input enters on the left alone. An impulse is heard left after one delay, right
        // after two at 0.35, and left again after three at about 0.12, darker each time.
        right_[i_] = 0.35 * darkRight_(outLeft);
        i_ = (i_ + 1) % left_.size();
    }

private:
    std::vector<double> left_, right_;
    std::size_t i_ = 0;
    OnePoleLowpass darkLeft_{2500.0, 44100.0}, darkRight_{2500.0, 44100.0};
};

// Runs both effects over the sends `passes` times, keeping the last pass.
Stereo room(std::span<const float> reverbSend, std::span<const float> echoSend, long echoDelaySamples, int passes)
{
    const std::size_t n = reverbSend.size();
    Stereo wet{std::vector<float>(n), std::vector<float>(n)};
    // Built once, outside the pass loop: the state left by one pass is what makes the next start
    // with the tail ringing.
    Reverb reverb;
    PingPong echo(echoDelaySamples);
    for (int pass = 0; pass < passes; ++pass) {
        // The length comes from the reverb send, so the echo send must be at least as long. Each
        // pass overwrites the one before.
        for (std::size_t i = 0; i < n; ++i) {
            double rl = 0, rr = 0, el = 0, er = 0;
            reverb(reverbSend[i], rl, rr);
            echo(echoSend[i], el, er);
            wet.left[i] = static_cast<float>(rl + el);
            wet.right[i] = static_cast<float>(rr + er);
        }
    }
    return wet;
}

} // namespace

Stereo loopedRoom(std::span<const float> reverbSend, std::span<const float> echoSend, long echoDelaySamples)
{
    return room(reverbSend, echoSend, echoDelaySamples, 2);
}

Stereo oneShotRoom(std::span<const float> reverbSend, std::span<const float> echoSend, long echoDelaySamples)
{
    return room(reverbSend, echoSend, echoDelaySamples, 1);
}

} // namespace musicgen
