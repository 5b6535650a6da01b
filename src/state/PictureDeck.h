// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's own pictures as a deck: where they were looked for, what the
// looks found, and which of them lie on the face sprites.

#include "platform/Photos.h"
#include "state/BoardSizes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace glimmer {

// A folder with fewer usable pictures than this is no deck.
constexpr std::int64_t FewestPictures = BoardSizes[0] / 2;

// The largest board of BoardSizes, at most cards, that pictures fill with
// pairs; 0 when they are too few for any.
constexpr std::int64_t BoardCardsFor(std::int64_t pictures, std::int64_t cards)
{
    std::int64_t largest = 0;
    for (const std::int64_t size : BoardSizes) {
        if (size <= cards && size / 2 <= pictures) {
            largest = size;
        }
    }
    return largest;
}

struct PictureDeck {
    // The player's Pictures folder: it and the folders directly in it are offered.
    std::string Root;
    // Folders dropped onto the window, or chosen before and lying elsewhere:
    // offered too, after the Pictures folder's.
    std::vector<std::string> Others;
    // Every folder the last looks found, with its count.
    std::vector<PhotoFolder> Found;
    // Looks are running.
    bool Looking = false;
    // The choice of the preferences is checked once, when the first looks end.
    bool ChoiceChecked = false;
    // A folder dropped and being looked through, to become the deck when it holds enough.
    std::string Dropped;
    // The pictures on the face sprites now, in sprite order; none: the winter faces.
    std::vector<std::string> OnFaces;
    // The next deal's pictures, drawn at random and being made ahead, spares
    // after them; the folder, edge and board they were drawn for.
    std::vector<std::string> Ahead;
    std::string AheadFolder;
    std::int64_t AheadEdge = 0;
    std::int64_t AheadCards = 0;
    // Make the next deal's faces once the looks end.
    bool AheadWanted = false;
    // The note on the screen, and how many more frames it stays.
    std::int64_t NoteFrames = 0;
};

} // namespace glimmer
