// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Screen areas that changed between two frames, as a few boxes that never
// overlap: translucent pictures redrawn into two overlapping boxes would be
// blended twice where they meet.

#include <cstdint>
#include <vector>

namespace glimmer {

// A rectangle of pixels, right and bottom edges excluded.
struct Box {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Empty() const { return Right <= Left || Bottom <= Top; }
    std::int64_t Area() const
    {
        return Empty() ? 0 : static_cast<std::int64_t>(Right - Left) * static_cast<std::int64_t>(Bottom - Top);
    }
    friend bool operator==(const Box&, const Box&) = default;
};

Box Intersection(const Box& a, const Box& b);
Box Union(const Box& a, const Box& b);
bool Overlap(const Box& a, const Box& b);
// Appends the parts of `from` outside `hole`: at most four boxes.
void Subtract(const Box& from, const Box& hole, std::vector<Box>& out);

// Boxes that cover every pixel of the changed boxes inside the screen and do
// not overlap one another. Once they would cover more than half the screen,
// or there are very many, the whole screen in one box, since redrawing it
// whole is then cheaper.
std::vector<Box> DisjointCover(const std::vector<Box>& changed, const Box& screen);

} // namespace glimmer
