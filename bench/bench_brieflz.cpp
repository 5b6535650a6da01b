// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Decoding speed of the data pack's BriefLZ blocks, next to zlib inflate of
// the same data and memcpy of the same output size, in one run.
//   bench_brieflz --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "PackWriter.h"
#include "packs/BriefLz.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 1920x1080 RGBA picture: a night-sky gradient, soft hills, round lights
// and a little sensor noise, as a painted background looks before PNG.
Bytes Picture()
{
    constexpr int W = 1920, H = 1080;
    Bytes pixels(std::size_t{W} * H * 4);
    std::uint32_t seed = 12345;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = static_cast<int>(seed >> 30); // 0..3
            const double hill = 700 + 120 * std::sin(x / 260.0) + 40 * std::sin(x / 37.0);
            int r = 10 + y / 12, g = 20 + y / 9, b = 60 + y / 8;
            if (y > hill) {
                r = 200 + (y - static_cast<int>(hill)) / 10;
                g = 210 + (y - static_cast<int>(hill)) / 12;
                b = 230;
            }
            const int dx = x % 240 - 120, dy = y % 180 - 90;
            if (dx * dx + dy * dy < 400) {
                r = 250;
                g = 240;
                b = 180;
            }
            std::uint8_t* p = &pixels[(std::size_t{static_cast<unsigned>(y)} * W + static_cast<unsigned>(x)) * 4];
            p[0] = static_cast<std::uint8_t>(std::min(255, r + noise));
            p[1] = static_cast<std::uint8_t>(std::min(255, g + noise));
            p[2] = static_cast<std::uint8_t>(std::min(255, b + noise));
            p[3] = 255;
        }
    return pixels;
}

// Text like the language files and credits: words repeating in new orders.
Bytes Text()
{
    static const char* words[] = {"snow ",  "falls ", "on the ", "quiet ", "cards, ", "and a ",   "pair ",
                                  "fades ", "away. ", "Winter ", "night ", "tMenu",   "START = ", "\n"};
    Bytes out;
    std::uint64_t seed = 7;
    while (out.size() < (4u << 20)) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        const char* word = words[(seed >> 33) % 14];
        out.insert(out.end(), word, word + std::strlen(word));
    }
    return out;
}

struct Sample {
    Bytes Raw;
    Bytes Stream;  // our "1zlb" entry data, 1 MiB blocks
    Bytes Deflate; // zlib, default level
};

Sample Make(Bytes raw)
{
    Sample s;
    s.Raw = std::move(raw);
    s.Stream = glimmer::PackEntryData(s.Raw);
    uLongf size = compressBound(s.Raw.size());
    s.Deflate.resize(size);
    compress2(s.Deflate.data(), &size, s.Raw.data(), s.Raw.size(), Z_DEFAULT_COMPRESSION);
    s.Deflate.resize(size);
    return s;
}

const Sample& PictureSample()
{
    static const Sample sample = Make(Picture());
    return sample;
}

const Sample& TextSample()
{
    static const Sample sample = Make(Text());
    return sample;
}

void DecodeBlocks(const Sample& s, Bytes& out)
{
    std::size_t in = 24;
    for (std::size_t at = 0; at < out.size(); at += glimmer::PackBlockSize) {
        const std::size_t length = std::min<std::size_t>(glimmer::PackBlockSize, out.size() - at);
        const auto result = glimmer::BriefLzDecode(s.Stream.data() + in, s.Stream.size() - in, out.data() + at, length);
        if (!result.Ok)
            std::abort();
        in += result.Consumed;
    }
}

void Report(benchmark::State& state, const Sample& s)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.Raw.size()));
    state.counters["ratio_brieflz"] = static_cast<double>(s.Stream.size()) / static_cast<double>(s.Raw.size());
    state.counters["ratio_zlib"] = static_cast<double>(s.Deflate.size()) / static_cast<double>(s.Raw.size());
}

void BriefLz(benchmark::State& state, const Sample& (*sample)())
{
    const Sample& s = sample();
    Bytes out(s.Raw.size());
    for (auto _ : state) {
        DecodeBlocks(s, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    if (out != s.Raw)
        state.SkipWithError("BriefLZ output differs");
    Report(state, s);
}

void Inflate(benchmark::State& state, const Sample& (*sample)())
{
    const Sample& s = sample();
    Bytes out(s.Raw.size());
    for (auto _ : state) {
        uLongf size = out.size();
        if (uncompress(out.data(), &size, s.Deflate.data(), s.Deflate.size()) != Z_OK)
            state.SkipWithError("inflate failed");
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    Report(state, s);
}

void Memcpy(benchmark::State& state, const Sample& (*sample)())
{
    const Sample& s = sample();
    Bytes out(s.Raw.size());
    for (auto _ : state) {
        std::memcpy(out.data(), s.Raw.data(), out.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    Report(state, s);
}

BENCHMARK_CAPTURE(BriefLz, Picture1080p, PictureSample)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Inflate, Picture1080p, PictureSample)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Memcpy, Picture1080p, PictureSample)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BriefLz, Text, TextSample)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Inflate, Text, TextSample)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Memcpy, Text, TextSample)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
