// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board a folder of pictures fills, and where the desktop keeps the player's pictures.

#include "state/PictureDeck.h"
#include "config/PicturesFolder.h"

#include <gtest/gtest.h>

namespace glimmer {
namespace {

TEST(BoardCardsForTest, TheLargestBoardThePicturesFillUpToTheChosenOne)
{
    struct Case {
        std::int64_t Pictures, Cards, Expected;
    };
    const Case cases[] = {
        {0, 48, 0},   {5, 48, 0},   {6, 48, 12},   {11, 48, 12}, {12, 48, 24}, {17, 48, 24}, {18, 48, 36},
        {23, 48, 36}, {24, 48, 48}, {900, 48, 48}, {30, 24, 24}, {30, 12, 12}, {8, 36, 12},  {6, 12, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoardCardsFor(c.Pictures, c.Cards), c.Expected) << c.Pictures << " pictures, " << c.Cards;
    }
}

TEST(PicturesFolderTest, TheUserFoldersFileNamesIt)
{
    struct Case {
        const char* Name;
        const char* File;
        const char* Expected;
    };
    const Case cases[] = {
        {"home relative", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ada/Pictures"},
        {"translated, among others", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/ada/Bilder"},
        {"absolute, spaces and script", "XDG_PICTURES_DIR=\"/srv/photos/Фото семьи/\"\n", "/srv/photos/Фото семьи"},
        {"commented out", "# XDG_PICTURES_DIR=\"$HOME/Old\"\n", ""},
        {"the home itself: none of its own", "XDG_PICTURES_DIR=\"$HOME/\"\n", ""},
        {"relative: not allowed", "XDG_PICTURES_DIR=\"Pictures\"\n", ""},
        {"unquoted", "XDG_PICTURES_DIR=$HOME/Pictures\n", ""},
        {"empty file", "", ""},
        {"the last one counts", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/ada/B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PicturesFolderIn(c.File, "/home/ada"), c.Expected) << c.Name;
    }
}

} // namespace
} // namespace glimmer
