// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "redraw/Damage.h"

#include <algorithm>

namespace glimmer {

namespace {

// Boxes that overlap, or that fill their union between them, merge. Boxes
// merely near each other stay apart: with software OpenGL a pixel redrawn
// costs more than a piece drawn (merging within 1024 pixels of slack redrew
// twice the area under the falling snow, and a 1280x720 menu frame took 11 ms
// of CPU instead of 9).
bool WorthMerging(const Box& a, const Box& b)
{
    return Overlap(a, b) || Union(a, b).Area() <= a.Area() + b.Area();
}

} // namespace

Box Intersection(const Box& a, const Box& b)
{
    return Box{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
               std::min(a.Bottom, b.Bottom)};
}

Box Union(const Box& a, const Box& b)
{
    return Box{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom)};
}

bool Overlap(const Box& a, const Box& b)
{
    return !Intersection(a, b).Empty();
}

void Subtract(const Box& from, const Box& hole, std::vector<Box>& out)
{
    const Box inside = Intersection(from, hole);
    if (inside.Empty()) {
        if (!from.Empty())
            out.push_back(from);
        return;
    }
    const Box parts[] = {
        {from.Left, from.Top, from.Right, inside.Top},         // above
        {from.Left, inside.Bottom, from.Right, from.Bottom},   // below
        {from.Left, inside.Top, inside.Left, inside.Bottom},   // left
        {inside.Right, inside.Top, from.Right, inside.Bottom}, // right
    };
    for (const Box& part : parts)
        if (!part.Empty())
            out.push_back(part);
}

std::vector<Box> DisjointCover(const std::vector<Box>& changed, const Box& screen)
{
    // Merging is quadratic or worse in the number of boxes; past this many
    // small changes the whole screen is cheaper to redraw than to work out.
    constexpr std::size_t MostBoxes = 1024;
    if (changed.size() > MostBoxes)
        return {screen};
    std::vector<Box> cover;
    cover.reserve(changed.size());
    for (const Box& box : changed) {
        const Box inside = Intersection(box, screen);
        if (!inside.Empty())
            cover.push_back(inside);
    }
    // Merge pairs until no two boxes are worth merging; a grown box may reach
    // boxes it did not touch before, so every merge calls for another round.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < cover.size(); ++i) {
            for (std::size_t j = i + 1; j < cover.size();) {
                if (!WorthMerging(cover[i], cover[j])) {
                    ++j;
                    continue;
                }
                cover[i] = Union(cover[i], cover[j]);
                cover[j] = cover.back();
                cover.pop_back();
                merged = true;
            }
        }
    }
    std::int64_t area = 0;
    for (const Box& box : cover)
        area += box.Area();
    if (2 * area > screen.Area())
        return {screen};
    return cover;
}

} // namespace glimmer
