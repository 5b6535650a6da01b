// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// background.jpg: a snowy valley under a starry, moonlit sky with northern lights.
#include "Canvas.h"
#include "Ornaments.h"
#include "Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace artgen {
namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;
constexpr double kPi = std::numbers::pi;

void PaintSky(cairo_t* cr)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 760);
    AddStop(sky, 0, Hex(0x050B1F));
    AddStop(sky, 0.45, Hex(0x10224F));
    AddStop(sky, 0.8, Hex(0x2A3F7C));
    AddStop(sky, 1, Hex(0x5A5C92));
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
}

void PaintStars(cairo_t* cr, Rng& rng)
{
    for (int i = 0; i < 700; ++i) {
        const double x = rng.Uniform(0, kW), y = std::pow(rng.Uniform(0, 1), 1.4) * 700;
        const double bright = rng.Uniform(0.25, 1.0) * (1.0 - y / 900);
        const double r = rng.Uniform(0.5, 1.5);
        SetColour(cr, Mix(Hex(0xCFE0FF), Hex(0xFFF4D8), rng.Uniform(0, 1)), bright);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i)
        PaintSparkle(cr, rng.Uniform(40, kW - 40), rng.Uniform(30, 420), rng.Uniform(7, 13), Hex(0xDDE8FF), 0.9);
}

void PaintAurora(cairo_t* cr)
{
    // Soft ribbons drawn small, blurred, then laid over the sky as added light.
    constexpr int kScale = 4;
    Canvas glow(kW / kScale, kH / kScale);
    cairo_t* g = glow.Cr();
    cairo_scale(g, 1.0 / kScale, 1.0 / kScale);
    struct Ribbon {
        double y, amplitude, phase, thickness;
        Rgb colour;
        double alpha;
    };
    const Ribbon ribbons[] = {{250, 70, 0.3, 60, Hex(0x37E0A0), 0.35},
                              {310, 55, 1.7, 40, Hex(0x2FB8C8), 0.3},
                              {200, 40, 2.9, 30, Hex(0x9A7CF0), 0.22}};
    for (const Ribbon& ribbon : ribbons) {
        for (int x = 0; x <= kW; x += 8) {
            const double t = static_cast<double>(x) / kW;
            const double y = ribbon.y + ribbon.amplitude * std::sin(t * 5.2 + ribbon.phase) +
                             25 * std::sin(t * 13 + ribbon.phase * 2);
            const double fade = std::sin(t * kPi) * (0.6 + 0.4 * std::sin(t * 9 + ribbon.phase));
            cairo_pattern_t* curtain =
                cairo_pattern_create_linear(0, y - ribbon.thickness * 3, 0, y + ribbon.thickness);
            AddStop(curtain, 0, ribbon.colour, 0);
            AddStop(curtain, 0.75, ribbon.colour, ribbon.alpha * fade);
            AddStop(curtain, 1, ribbon.colour, 0);
            cairo_set_source(g, curtain);
            cairo_rectangle(g, x, y - ribbon.thickness * 3, 8, ribbon.thickness * 4);
            cairo_fill(g);
            cairo_pattern_destroy(curtain);
        }
    }
    BlurSurface(glow.Surface(), 6);
    cairo_save(cr);
    cairo_scale(cr, kScale, kScale);
    cairo_set_source_surface(cr, glow.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void PaintMoon(cairo_t* cr)
{
    const double mx = 1580, my = 170, r = 64;
    cairo_pattern_t* halo = cairo_pattern_create_radial(mx, my, r, mx, my, r * 4);
    AddStop(halo, 0, Hex(0xFFF2C8), 0.3);
    AddStop(halo, 1, Hex(0xFFF2C8), 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    cairo_pattern_t* disc = cairo_pattern_create_radial(mx - 20, my - 20, 5, mx, my, r);
    AddStop(disc, 0, Hex(0xFFFBEA));
    AddStop(disc, 1, Hex(0xF1DFAE));
    cairo_set_source(cr, disc);
    cairo_arc(cr, mx, my, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
    const double craters[][3] = {{-18, -10, 14}, {22, 14, 10}, {-4, 26, 8}, {18, -26, 7}};
    for (const auto& c : craters) {
        SetColour(cr, Hex(0xD9C48E), 0.45);
        cairo_arc(cr, mx + c[0], my + c[1], c[2], 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// A ridge line by midpoint displacement, as y values over the screen width.
std::vector<double> Ridge(Rng& rng, double base, double roughness, int levels)
{
    const int n = (1 << levels) + 1;
    std::vector<double> y(static_cast<size_t>(n), base);
    y.front() = base + rng.Uniform(-roughness, roughness);
    y.back() = base + rng.Uniform(-roughness, roughness);
    double spread = roughness;
    for (int step = n - 1; step > 1; step /= 2, spread *= 0.55)
        for (int i = step / 2; i < n; i += step)
            y[static_cast<size_t>(i)] =
                (y[static_cast<size_t>(i - step / 2)] + y[static_cast<size_t>(i + step / 2)]) / 2 +
                rng.Uniform(-spread, spread);
    return y;
}

void RidgePath(cairo_t* cr, const std::vector<double>& ridge)
{
    const double dx = static_cast<double>(kW) / static_cast<double>(ridge.size() - 1);
    cairo_move_to(cr, 0, kH);
    for (size_t i = 0; i < ridge.size(); ++i)
        cairo_line_to(cr, static_cast<double>(i) * dx, ridge[i]);
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
}

// A mountain range: the highest of several peaks at each x, roughened.
std::vector<double> Range(Rng& rng, double base, int peaks)
{
    std::vector<double> ridge = Ridge(rng, base, 14, 7);
    std::vector<std::array<double, 3>> tops;
    for (int i = 0; i < peaks; ++i)
        tops.push_back({rng.Uniform(-100, kW + 100), rng.Uniform(150, 300), rng.Uniform(0.55, 0.9)});
    const double dx = static_cast<double>(kW) / static_cast<double>(ridge.size() - 1);
    for (size_t i = 0; i < ridge.size(); ++i) {
        const double x = static_cast<double>(i) * dx;
        double lift = 0;
        for (const auto& top : tops)
            lift = std::max(lift, top[1] - std::abs(x - top[0]) * top[2]);
        ridge[i] -= lift;
    }
    return ridge;
}

void PaintMountains(cairo_t* cr, Rng& rng)
{
    for (int layer = 0; layer < 2; ++layer) {
        const std::vector<double> ridge = Range(rng, layer == 0 ? 640 : 700, layer == 0 ? 7 : 5);
        cairo_save(cr);
        RidgePath(cr, ridge);
        cairo_clip_preserve(cr);
        cairo_pattern_t* rock = layer == 0 ? VerticalGradient(380, 760, Hex(0x6C7FB8), Hex(0x3A4A84))
                                           : VerticalGradient(420, 780, Hex(0x4F64A0), Hex(0x2E3C74));
        cairo_set_source(cr, rock);
        cairo_fill(cr);
        cairo_pattern_destroy(rock);
        // Snow caps: from the ridge down to a ragged line below it.
        const double dx = static_cast<double>(kW) / static_cast<double>(ridge.size() - 1);
        cairo_move_to(cr, 0, ridge[0]);
        for (size_t i = 0; i < ridge.size(); ++i)
            cairo_line_to(cr, static_cast<double>(i) * dx, ridge[i]);
        for (size_t i = ridge.size(); i-- > 0;) {
            const double depth = std::max(0.0, (700 - ridge[i]) * 0.25) + rng.Uniform(-10, 10);
            cairo_line_to(cr, static_cast<double>(i) * dx, ridge[i] + depth);
        }
        cairo_close_path(cr);
        cairo_pattern_t* caps = VerticalGradient(380, 700, Hex(0xE6EDFF), Hex(0x9FB2E2));
        cairo_set_source(cr, caps);
        cairo_fill(cr);
        cairo_pattern_destroy(caps);
        cairo_restore(cr);
        // Mist between the ranges and at their feet.
        cairo_pattern_t* haze = cairo_pattern_create_linear(0, 600, 0, 780);
        cairo_pattern_add_color_stop_rgba(haze, 0, 0.45, 0.52, 0.78, 0);
        cairo_pattern_add_color_stop_rgba(haze, 1, 0.45, 0.52, 0.78, 0.75);
        cairo_set_source(cr, haze);
        cairo_rectangle(cr, 0, 600, kW, 180);
        cairo_fill(cr);
        cairo_pattern_destroy(haze);
    }
}

void PaintPine(cairo_t* cr, double x, double base, double height, Rgb needles, double snow)
{
    const double width = height * 0.42;
    const int tiers = 5;
    for (int t = 0; t < tiers; ++t) {
        const double top = base - height + height * t / (tiers + 1.5);
        const double bottom = top + height * 0.34;
        const double half = width / 2 * (0.45 + 0.55 * (t + 1) / tiers);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + half, bottom);
        cairo_line_to(cr, x - half, bottom);
        cairo_close_path(cr);
        SetColour(cr, needles);
        cairo_fill(cr);
        // Snow resting on the tier's upper edges.
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + half * 0.75, bottom - height * 0.05);
        cairo_line_to(cr, x + half * 0.45, bottom - height * 0.09);
        cairo_line_to(cr, x + half * 0.1, top + height * 0.12);
        cairo_line_to(cr, x - half * 0.35, bottom - height * 0.12);
        cairo_line_to(cr, x - half * 0.7, bottom - height * 0.06);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xE8F0FF), snow);
        cairo_fill(cr);
    }
    SetColour(cr, Mix(needles, Rgb{0, 0, 0}, 0.3));
    cairo_rectangle(cr, x - height * 0.03, base - height * 0.06, height * 0.06, height * 0.08);
    cairo_fill(cr);
}

void PaintHills(cairo_t* cr, Rng& rng)
{
    // Middle hills with a row of small trees, then the near snowfield.
    std::vector<double> mid = Ridge(rng, 770, 40, 5);
    RidgePath(cr, mid);
    cairo_pattern_t* snow = VerticalGradient(720, 900, Hex(0xB9C8EE), Hex(0x7D8FC7));
    cairo_set_source(cr, snow);
    cairo_fill(cr);
    cairo_pattern_destroy(snow);
    const double dx = static_cast<double>(kW) / static_cast<double>(mid.size() - 1);
    for (int i = 0; i < 70; ++i) {
        const double x = rng.Uniform(0, kW);
        const auto k = static_cast<size_t>(x / dx);
        const double y = mid[k] + (mid[k + 1] - mid[k]) * (x / dx - static_cast<double>(k)) + rng.Uniform(4, 30);
        PaintPine(cr, x, y, rng.Uniform(40, 80), Hex(0x1F3A5A), 0.55);
    }
    std::vector<double> near = Ridge(rng, 900, 50, 4);
    RidgePath(cr, near);
    cairo_pattern_t* field = VerticalGradient(840, kH, Hex(0xE4ECFF), Hex(0x9FB0E0));
    cairo_set_source(cr, field);
    cairo_fill(cr);
    cairo_pattern_destroy(field);
}

void PaintCabin(cairo_t* cr)
{
    const double x = 170, ground = 930, w = 230, h = 130;
    // Warm light spilling on the snow.
    cairo_pattern_t* spill = cairo_pattern_create_radial(x + w / 2, ground + 10, 10, x + w / 2, ground + 10, 320);
    AddStop(spill, 0, Hex(0xFFB54A), 0.45);
    AddStop(spill, 1, Hex(0xFFB54A), 0);
    cairo_set_source(cr, spill);
    cairo_paint(cr);
    cairo_pattern_destroy(spill);
    // Chimney and smoke.
    SetColour(cr, Hex(0x4A2C22));
    cairo_rectangle(cr, x + w * 0.72, ground - h - 95, 26, 70);
    cairo_fill(cr);
    {
        Canvas smoke(400, 360);
        cairo_t* s = smoke.Cr();
        for (int i = 0; i < 7; ++i) {
            SetColour(s, Hex(0xC8D0E8), 0.3 - i * 0.035);
            cairo_arc(s, 60 + i * 22 + std::sin(i * 1.3) * 12, 320 - i * 40, 14 + i * 7, 0, 2 * kPi);
            cairo_fill(s);
        }
        BlurSurface(smoke.Surface(), 9);
        cairo_set_source_surface(cr, smoke.Surface(), x + w * 0.72 + 13 - 60, ground - h - 100 - 320);
        cairo_paint(cr);
    }
    // Log walls.
    cairo_rectangle(cr, x, ground - h, w, h);
    cairo_pattern_t* wood = VerticalGradient(ground - h, ground, Hex(0x6B3F28), Hex(0x3E2216));
    cairo_set_source(cr, wood);
    cairo_fill(cr);
    cairo_pattern_destroy(wood);
    SetColour(cr, Hex(0x2A160E), 0.6);
    cairo_set_line_width(cr, 2);
    for (double y = ground - h + 16; y < ground; y += 16) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
    }
    cairo_stroke(cr);
    // Glowing windows and door.
    for (double wx : {x + 28, x + 150}) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(wx + 26, ground - 72, 4, wx + 26, ground - 72, 70);
        AddStop(glow, 0, Hex(0xFFD27A), 0.6);
        AddStop(glow, 1, Hex(0xFFD27A), 0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, wx + 26, ground - 72, 70, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        cairo_rectangle(cr, wx, ground - 96, 52, 48);
        cairo_pattern_t* pane = VerticalGradient(ground - 96, ground - 48, Hex(0xFFE9A8), Hex(0xFFA23A));
        cairo_set_source(cr, pane);
        cairo_fill(cr);
        cairo_pattern_destroy(pane);
        SetColour(cr, Hex(0x3A2016));
        cairo_set_line_width(cr, 4);
        cairo_rectangle(cr, wx, ground - 96, 52, 48);
        cairo_move_to(cr, wx + 26, ground - 96);
        cairo_line_to(cr, wx + 26, ground - 48);
        cairo_move_to(cr, wx, ground - 72);
        cairo_line_to(cr, wx + 52, ground - 72);
        cairo_stroke(cr);
    }
    SetColour(cr, Hex(0x2E170D));
    cairo_rectangle(cr, x + 96, ground - 92, 40, 92);
    cairo_fill(cr);
    // Snow-laden roof.
    cairo_move_to(cr, x - 30, ground - h + 8);
    cairo_line_to(cr, x + w / 2, ground - h - 80);
    cairo_line_to(cr, x + w + 30, ground - h + 8);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x4A2A1C));
    cairo_fill(cr);
    cairo_move_to(cr, x - 36, ground - h + 10);
    cairo_line_to(cr, x + w / 2, ground - h - 92);
    cairo_line_to(cr, x + w + 36, ground - h + 10);
    cairo_curve_to(cr, x + w + 10, ground - h + 22, x + w * 0.7, ground - h - 4, x + w / 2, ground - h + 4);
    cairo_curve_to(cr, x + w * 0.3, ground - h + 12, x + 10, ground - h - 2, x - 36, ground - h + 10);
    cairo_close_path(cr);
    cairo_pattern_t* roofSnow = VerticalGradient(ground - h - 92, ground - h + 20, Hex(0xFFFFFF), Hex(0xC8D6F5));
    cairo_set_source(cr, roofSnow);
    cairo_fill(cr);
    cairo_pattern_destroy(roofSnow);
}

void PaintForeground(cairo_t* cr, Rng& rng)
{
    PaintPine(cr, 70, 1000, 360, Hex(0x14283F), 0.8);
    PaintPine(cr, 470, 960, 230, Hex(0x183050), 0.75);
    PaintPine(cr, 1840, 1010, 420, Hex(0x14283F), 0.8);
    PaintPine(cr, 1700, 970, 280, Hex(0x183050), 0.75);
    PaintPine(cr, 1600, 940, 170, Hex(0x1C3658), 0.7);
    PaintCabin(cr);
    // A few drifting flakes near the viewer, softly out of focus.
    for (int i = 0; i < 90; ++i) {
        const double x = rng.Uniform(0, kW), y = rng.Uniform(0, kH), r = rng.Uniform(1.5, 4.5);
        cairo_pattern_t* flake = cairo_pattern_create_radial(x, y, 0, x, y, r);
        AddStop(flake, 0, kSnow, 0.8);
        AddStop(flake, 1, kSnow, 0);
        cairo_set_source(cr, flake);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(flake);
    }
}

void AddGrain(Canvas& canvas, Rng& rng)
{
    // A trace of noise keeps the long sky gradients from banding.
    cairo_surface_t* surface = canvas.Surface();
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < kH; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < kW; ++x) {
            const int n = static_cast<int>(rng.Next() % 3) - 1;
            std::uint32_t p = row[x];
            std::uint32_t out = p & 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                const int v = std::clamp(static_cast<int>((p >> shift) & 0xFF) + n, 1, 255);
                out |= static_cast<std::uint32_t>(v) << shift;
            }
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace

void DrawBackground(const std::string& dir)
{
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.Cr();
    Rng rng(0x5EED0001);
    PaintSky(cr);
    PaintStars(cr, rng);
    PaintAurora(cr);
    PaintMoon(cr);
    PaintMountains(cr, rng);
    PaintHills(cr, rng);
    PaintForeground(cr, rng);
    AddGrain(canvas, rng);
    canvas.SaveJpeg(dir + "background.jpg", 90);
}

} // namespace artgen
