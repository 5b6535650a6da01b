// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a frame's draws differ from the draws of the frame it follows: the
// only places a kept picture of the screen needs drawn again.

#include "redraw/Damage.h"
#include "redraw/Draw.h"

#include <cstddef>
#include <vector>

namespace glimmer {

namespace changed_areas {

// Past this many changed draws, cutting out what hides them costs more than
// it saves.
constexpr std::size_t MostChanges = 1024;

// A few draws that come or go (a pair of cards taken off the board) move every
// later draw along the list; looking this far ahead finds where the two lists
// meet again, so the later draws do not all count as moved.
constexpr std::size_t LookAhead = 8;

// How many draws of the list from `from` on come before one equal to `draw`,
// within the look-ahead; 0 when none is.
template <typename Handle>
std::size_t StepsToMatch(const std::vector<Draw<Handle>>& list, std::size_t from, const Draw<Handle>& draw)
{
    for (std::size_t k = 1; k <= LookAhead && from + k < list.size(); ++k) {
        if (list[from + k] == draw)
            return k;
    }
    return 0;
}

} // namespace changed_areas

// The areas where `after` shows something else than `before`, maybe
// overlapping; the whole screen when there are too many to work out.
template <typename Handle>
std::vector<Box> ChangedAreas(const std::vector<Draw<Handle>>& before, const std::vector<Draw<Handle>>& after,
                              const Box& screen)
{
    using changed_areas::StepsToMatch;
    // Draws are compared in order: a draw that moved, changed or came or went
    // marks where it was and where it is. Places count in both lists walked
    // together, so what is drawn later stays later.
    struct Change {
        Box Area;
        std::size_t Place;
    };
    std::vector<Change> changes;
    // Draws that stayed hide what changed under them (say, snow behind a card).
    std::vector<Change> covers;
    std::size_t old = 0;
    std::size_t now = 0;
    std::size_t place = 0;
    while (old < before.size() || now < after.size()) {
        const bool both = old < before.size() && now < after.size();
        if (both && before[old] == after[now]) {
            if (const Box cover = Cover(after[now]); !cover.Empty())
                covers.push_back(Change{cover, place});
            ++old;
            ++now;
            ++place;
            continue;
        }
        std::size_t went = both ? StepsToMatch(before, old, after[now]) : 0;
        std::size_t came = both && went == 0 ? StepsToMatch(after, now, before[old]) : 0;
        if (went == 0 && came == 0) {
            went = old < before.size() ? 1 : 0;
            came = now < after.size() ? 1 : 0;
        }
        for (; went > 0; --went)
            changes.push_back(Change{Footprint(before[old++]), place++});
        for (; came > 0; --came)
            changes.push_back(Change{Footprint(after[now++]), place++});
    }
    if (changes.size() > changed_areas::MostChanges)
        return {screen};
    std::vector<Box> changed;
    std::vector<Box> pieces;
    std::vector<Box> cut;
    for (const Change& change : changes) {
        pieces.assign(1, change.Area);
        for (const Change& cover : covers) {
            if (cover.Place < change.Place)
                continue;
            cut.clear();
            for (const Box& piece : pieces)
                Subtract(piece, cover.Area, cut);
            pieces.swap(cut);
        }
        changed.insert(changed.end(), pieces.begin(), pieces.end());
    }
    return changed;
}

} // namespace glimmer
