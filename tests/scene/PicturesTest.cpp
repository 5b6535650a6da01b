// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's own pictures as the deck: the Pictures row's folders, a deal
// from a folder (the board its pictures fill, pictures that fail), a folder
// dropped onto the window, one that disappears, and the preferences line.

#include "game/Board.h"
#include "presentation/Sprites.h"
#include "support/Files.h"
#include "support/SceneHelpers.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace glimmer::testing {
namespace {

namespace fs = std::filesystem;

class PicturesTest : public SceneFixture {
protected:
    std::string Pictures() const { return home_ + "/Pictures"; }
    void StartWith(const std::string& settings = "")
    {
        UseWindowedDisplay();
        WritePrefs("GameScreen = 1\nScreenMode = 1280x720\n" + settings);
        StartToLoop({"/LOG"});
        SkipToMenu();
        Pass();
    }
    // Every text the Pictures row drew since the mark, the last one last.
    std::string RowText()
    {
        Pass();
        return fake_.Text.TextsDrawn.empty() ? std::string() : fake_.Text.TextsDrawn.back();
    }
    // The pictures on the cards in play, each with how many cards show it.
    std::map<std::string, int> PicturesInPlay()
    {
        std::map<std::string, int> shown;
        for (const auto& column : g_->Board) {
            for (const BoardCell& cell : column) {
                if (cell.State == CellFaceDown) {
                    const auto face = fake_.Photos.Faces.find(static_cast<int>(cell.Card));
                    ++shown[face == fake_.Photos.Faces.end() ? std::string("winter") : face->second];
                }
            }
        }
        return shown;
    }
    void Drop(const std::string& path)
    {
        fake_.Input.DroppedPath = path;
        fake_.Input.Events.push_back(EventDropped);
        Pass(2);
    }
    bool NoteShown() const
    {
        const auto& frame = fake_.Sprites.LastFrame();
        return std::any_of(frame.begin(), frame.end(),
                           [](const DrawCall& call) { return call.Sprite == SpritePicturesNote; });
    }
    bool Logged(const std::string& part) const
    {
        const auto lines = LogLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(PicturesTest, TheRowOffersWinterThenEveryFolderWithSixPicturesOrMore)
{
    fake_.Photos.PutFolder(Pictures(), 3);
    fake_.Photos.PutFolder(Pictures() + "/Beach", 30);
    fake_.Photos.PutFolder(Pictures() + "/Cats", 8);
    fake_.Photos.PutFolder(Pictures() + "/Few", 5);
    StartWith();
    ASSERT_EQ(fake_.Photos.Looks.front(), Pictures() + ",inside");

    ClickEntry(EntrySettings, 80);
    EXPECT_EQ(RowText(), "Winter");
    ClickEntry(EntryPreviousPictures, 20);
    EXPECT_EQ(g_->PendingPictures, "") << "Winter is the first";
    ClickEntry(EntryNextPictures, 20);
    EXPECT_EQ(g_->PendingPictures, Pictures() + "/Beach");
    EXPECT_EQ(fake_.Text.TextsDrawn.back(), "Beach \u00B7 30");
    ClickEntry(EntryNextPictures, 20);
    EXPECT_EQ(g_->PendingPictures, Pictures() + "/Cats");
    EXPECT_EQ(fake_.Text.TextsDrawn.back(), "Cats \u00B7 8 \u00B7 12 cards") << "the smaller board said";
    ClickEntry(EntryNextPictures, 20);
    EXPECT_EQ(g_->PendingPictures, Pictures() + "/Cats") << "the folder of 5 and the one of 3 are not offered";

    // The forward arrow greyed at the last folder, the back one at Winter.
    Pass();
    const std::int64_t rowY = My() + 550 + 5;
    const auto greyed = [this, rowY](int sprite) {
        const auto overlay = Overlay();
        return std::any_of(overlay.begin(), overlay.end(),
                           [&](const DrawCall& call) { return call.Sprite == sprite && call.Y == rowY; });
    };
    EXPECT_TRUE(greyed(SpriteRightOff));
    EXPECT_FALSE(greyed(SpriteLeftOff));

    ClickEntry(EntrySettingsCancel, 40);
    EXPECT_EQ(g_->Pictures, "");
    ClickEntry(EntrySettings, 80);
    ClickEntry(EntryNextPictures, 20);
    ClickEntry(EntrySettingsOk, 40);
    EXPECT_EQ(g_->Pictures, Pictures() + "/Beach");
    ASSERT_TRUE(Quit());
    EXPECT_EQ(ReadFile(PrefsPath()), "\xEF\xBB\xBF\n; Glimmerdeck 1.0 Preferences\n[Settings]\nLanguage = en_GB\n"
                                     "Music = 1\nGameScreen = 1\nScreenMode = 1280x720\nSounds = 1\nCards = 48\n"
                                     "Players = 1\nComputer = 0\nPictures = " +
                                         Pictures() + "/Beach\n");
}

TEST_F(PicturesTest, TheDesktopsUserFoldersNameThePicturesFolder)
{
    fs::create_directories(home_ + "/.config");
    WriteFile(home_ + "/.config/user-dirs.dirs",
              "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    StartWith();
    EXPECT_EQ(fake_.Photos.Looks.front(), home_ + "/Bilder,inside");
}

TEST_F(PicturesTest, EightPicturesDealTwelveCardsOfThem)
{
    fake_.Photos.PutFolder(Pictures() + "/Cats", 8);
    StartWith("Pictures = " + Pictures() + "/Cats\n");
    ASSERT_EQ(g_->Pictures, Pictures() + "/Cats");
    ClickEntry(EntryStart, 80);
    ASSERT_EQ(g_->Scene, SceneBoard);
    EXPECT_EQ(g_->CardsLeft, 12);
    const auto shown = PicturesInPlay();
    ASSERT_EQ(shown.size(), 6u);
    for (const auto& [picture, cards] : shown) {
        EXPECT_EQ(picture.rfind(Pictures() + "/Cats/", 0), 0u) << picture;
        EXPECT_EQ(cards, 2) << picture;
    }
    EXPECT_EQ(fake_.Photos.Edge, g_->CardSize) << "made at the card's size";
    for (int pair = 0; pair < 6; ++pair) {
        MatchOnePair();
    }
    EXPECT_EQ(g_->CardsLeft, 0);
    Pass(100);
    EXPECT_EQ(g_->Scene, SceneWellDone);
}

TEST_F(PicturesTest, EachDealDrawsItsPicturesAtRandomFromAFolderOfMore)
{
    fake_.Photos.PutFolder(Pictures() + "/Beach", 60);
    StartWith("Pictures = " + Pictures() + "/Beach\n");
    std::set<std::map<std::string, int>> deals;
    for (int deal = 0; deal < 3; ++deal) {
        ClickEntry(EntryStart, 80);
        if (g_->Scene == SceneStartQuestion) {
            ClickEntry(EntryYes, 40);
        }
        ASSERT_EQ(g_->CardsLeft, 48);
        const auto shown = PicturesInPlay();
        EXPECT_EQ(shown.size(), 24u);
        EXPECT_EQ(shown.count("winter"), 0u);
        deals.insert(shown);
        Press(KeyEscape);
        Pass(2);
    }
    EXPECT_EQ(deals.size(), 3u) << "three deals, three draws";
}

TEST_F(PicturesTest, PicturesThatFailGiveWayToSparesAndAreLogged)
{
    fake_.Photos.PutFolder(Pictures() + "/Cats", 8);
    fake_.Photos.Broken = {Pictures() + "/Cats/03.jpg", Pictures() + "/Cats/07.jpg"};
    StartWith("Pictures = " + Pictures() + "/Cats\n");
    ClickEntry(EntryStart, 80);
    EXPECT_EQ(g_->CardsLeft, 12);
    const auto shown = PicturesInPlay();
    EXPECT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown.count(Pictures() + "/Cats/03.jpg"), 0u);
    EXPECT_TRUE(Logged("Cats/03.jpg")) << "each file left out is named";
    EXPECT_TRUE(Logged("Cats/07.jpg"));
}

TEST_F(PicturesTest, ADroppedFolderBecomesTheNextDealsDeck)
{
    fake_.Photos.PutFolder(Pictures() + "/Beach", 30);
    StartWith();
    ClickEntry(EntryStart, 80);
    const auto game = BoardSnapshot();
    Press(KeyEscape);

    const std::string trip = root_ + "/elsewhere/Trip";
    fs::create_directories(trip);
    fake_.Photos.PutFolder(trip, 10);
    Drop(trip + "/05.jpg");
    EXPECT_EQ(g_->Pictures, trip) << "a picture dropped brings its folder";
    EXPECT_TRUE(NoteShown());
    const auto& texts = fake_.Text.TextsDrawn;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "From the next deal on: the pictures of Trip"), texts.end());
    EXPECT_EQ(BoardSnapshot(), game) << "the board lying out keeps its cards";

    // The row offers it after the Pictures folder's, and the next deal takes it.
    ClickEntry(EntrySettings, 80);
    EXPECT_EQ(RowText(), "Trip \u00B7 10 \u00B7 12 cards");
    ClickEntry(EntryPreviousPictures, 20);
    EXPECT_EQ(g_->PendingPictures, Pictures() + "/Beach");
    ClickEntry(EntrySettingsCancel, 40);
    ClickEntry(EntryStart, 80);
    ClickEntry(EntryYes, 40);
    EXPECT_EQ(g_->CardsLeft, 12);
    for (const auto& [picture, cards] : PicturesInPlay()) {
        EXPECT_EQ(picture.rfind(trip + "/", 0), 0u) << picture;
    }

    // The note goes after four seconds.
    Pass(250);
    EXPECT_FALSE(NoteShown());
}

TEST_F(PicturesTest, AFolderOfTooFewPicturesDroppedChangesNothingAndSaysWhy)
{
    StartWith();
    const std::string few = root_ + "/Few";
    fs::create_directories(few);
    fake_.Photos.PutFolder(few, 5);
    Drop(few);
    EXPECT_EQ(g_->Pictures, "");
    EXPECT_TRUE(NoteShown());
    const auto& texts = fake_.Text.TextsDrawn;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Too few pictures in Few: it takes 6 or more"), texts.end());
    ClickEntry(EntryStart, 80);
    EXPECT_EQ(PicturesInPlay(), (std::map<std::string, int>{{"winter", 48}}));
}

TEST_F(PicturesTest, AFolderThatDisappearsLeavesTheBoardAndTheNextDealIsWinter)
{
    fake_.Photos.PutFolder(Pictures() + "/Cats", 8);
    StartWith("Pictures = " + Pictures() + "/Cats\n");
    const auto winterFace = fake_.Sprites.ByNumber.at(FirstFaceSprite);
    ClickEntry(EntryStart, 80);
    const auto shown = PicturesInPlay();
    ASSERT_EQ(shown.size(), 6u);
    ASSERT_NE(fake_.Sprites.ByNumber.at(FirstFaceSprite).TexW, winterFace.TexW);
    const auto game = BoardSnapshot();

    fake_.Photos.Disk.erase(Pictures() + "/Cats");
    Pass(5);
    EXPECT_EQ(BoardSnapshot(), game);
    EXPECT_EQ(PicturesInPlay(), shown) << "the cards in play keep their pictures";
    MatchOnePair();
    EXPECT_EQ(g_->CardsLeft, 10);

    Press(KeyEscape);
    ClickEntry(EntryStart, 80);
    ClickEntry(EntryYes, 40);
    EXPECT_EQ(g_->CardsLeft, 48) << "the winter pictures fill the board the settings chose";
    EXPECT_TRUE(g_->Deck.OnFaces.empty());
    EXPECT_EQ(fake_.Sprites.ByNumber.at(FirstFaceSprite).TexW, winterFace.TexW) << "the winter face is back";
    EXPECT_TRUE(Logged("Cats): too few usable pictures"));

    // When it comes back, so do its pictures.
    fake_.Photos.PutFolder(Pictures() + "/Cats", 8);
    Pass(2);
    Press(KeyEscape);
    ClickEntry(EntryStart, 80);
    ClickEntry(EntryYes, 40);
    EXPECT_EQ(g_->CardsLeft, 12);
}

TEST_F(PicturesTest, AChoiceGoneAtStartUpMeansWinterWithALogLine)
{
    StartWith("Pictures = " + Pictures() + "/Gone\n");
    EXPECT_EQ(g_->Pictures, "");
    EXPECT_TRUE(Logged("Pictures (" + Pictures() + "/Gone): not found, the winter pictures instead"));
    ClickEntry(EntryStart, 80);
    EXPECT_EQ(PicturesInPlay(), (std::map<std::string, int>{{"winter", 48}}));
    ASSERT_TRUE(Quit());
    EXPECT_EQ(ReadFile(PrefsPath()).find("Pictures"), std::string::npos);
}

TEST_F(PicturesTest, WinterMakesNoPictureAndLeavesTheFaces)
{
    fake_.Photos.PutFolder(Pictures() + "/Beach", 30);
    StartWith();
    ClickEntry(EntryStart, 80);
    FinishGame();
    EXPECT_TRUE(fake_.Photos.Batches.empty());
    EXPECT_TRUE(fake_.Photos.Faces.empty());
}

} // namespace
} // namespace glimmer::testing
