// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Full screen on a 3840x2160 display: everything over the board twice as
// large. The places below are worked out by hand from the 1080p ones: the
// panel, 678 x 640 there, is 1356 x 1280 here and stands at (1242, 440);
// every offset from it is twice the 1080p one; the fake draws each character
// half its points wide, times the text scale (so 40 pixels a character of the
// menu's 40-point font, 20 of the buttons' 20-point font).

#include "menus/Panel.h"
#include "presentation/Sprites.h"
#include "presentation/TextSprites.h"
#include "support/ImageSize.h"
#include "support/SceneHelpers.h"

#include <algorithm>

namespace glimmer::testing {
namespace {

constexpr std::int64_t PanelLeft = 1242;
constexpr std::int64_t PanelTop = 440;
// The settings rows and OK and CANCEL, twice as far below the panel's top as at 1080p.
constexpr std::int64_t LanguageRow = PanelTop + 2 * RowY(RowLanguage);
constexpr std::int64_t MusicRow = PanelTop + 2 * RowY(RowMusic);
constexpr std::int64_t CardsRow = PanelTop + 2 * RowY(RowCards);
constexpr std::int64_t ComputerRow = PanelTop + 2 * RowY(RowComputer);
constexpr std::int64_t ButtonsRow = PanelTop + 2 * SettingsButtonsY;

class BigScreenTest : public SceneFixture {
protected:
    void StartOn(std::int64_t width, std::int64_t height, const std::string& prefs = "GameScreen = 0\n")
    {
        fake_.Screen.Desktop = {width, height};
        WritePrefs(prefs);
        StartToLoop({"/LOG"});
        SkipToMenu();
    }
    void StartBig(const std::string& prefs = "GameScreen = 0\n") { StartOn(3840, 2160, prefs); }
    Place Hit(ButtonEntry entry, std::int64_t height) const
    {
        const Button& b = g_->Buttons[entry];
        return {b.X, b.Y, b.Width, height};
    }
    // Whether the last frame draws the sprite there (a pass draws before it handles input).
    bool Drawn(int sprite, std::int64_t x, std::int64_t y) const
    {
        const auto overlay = Overlay();
        return std::any_of(overlay.begin(), overlay.end(), [&](const DrawCall& call) {
            return (call.Op == "draw" || call.Op == "blend") && call.Sprite == sprite && call.X == x && call.Y == y;
        });
    }
};

TEST_F(BigScreenTest, TheScaleFollowsTheScreen)
{
    StartBig();
    EXPECT_EQ(g_->OverlayHalves, 4);
    EXPECT_DOUBLE_EQ(fake_.Text.CurrentScale, 2.0);
    EXPECT_EQ(Width(SpriteMenu), 1356);
    EXPECT_EQ(Mx(), PanelLeft);
    EXPECT_EQ(My(), PanelTop);
}

TEST_F(BigScreenTest, At1080pTheOverlayIsAsItWas)
{
    StartOn(1920, 1080);
    EXPECT_EQ(g_->OverlayHalves, 2);
    EXPECT_DOUBLE_EQ(fake_.Text.CurrentScale, 1.0);
    EXPECT_EQ(Width(SpriteMenu), 678);
    EXPECT_EQ(Mx(), 621);
    EXPECT_EQ(My(), 220);
    EXPECT_EQ(Hit(EntrySettings, 80), (Place{(1920 - 160) / 2, 220 + 310, 160, 80}));
}

TEST_F(BigScreenTest, MenuEntriesAreTwiceAsLargeAndTwiceAsFarFromThePanelsTop)
{
    StartBig();
    // "New Game" and "Settings" 8 characters, "Credits" 7, "Quit" 4; 80 high at 1080p.
    EXPECT_EQ(Hit(EntryStart, 160), (Place{1760, PanelTop + 300, 320, 160}));
    EXPECT_EQ(Hit(EntrySettings, 160), (Place{1760, PanelTop + 620, 320, 160}));
    EXPECT_EQ(Hit(EntryCredits, 160), (Place{1780, PanelTop + 780, 280, 160}));
    EXPECT_EQ(Hit(EntryQuit, 160), (Place{1840, PanelTop + 960, 160, 160}));
    Pass();
    EXPECT_TRUE(Drawn(SpriteSettings, 1760, PanelTop + 620));
    EXPECT_TRUE(Drawn(SpriteMenuShadow, PanelLeft + 6, PanelTop + 6)) << "the shadow's offset doubles too";
    // The focus ring keeps its room beside the letters, twice as wide.
    Press(KeyDown);
    Press(KeyDown);
    Pass();
    EXPECT_EQ(FocusRing(), (Place{1760 - 12, PanelTop + 620, 320 + 24, 160}));

    // Just below Settings' 1080p height, but inside its doubled one: it opens.
    ClickAt(1900, PanelTop + 620 + 150);
    EXPECT_EQ(g_->Scene, SceneSettings);
}

TEST_F(BigScreenTest, AClickJustOutsideAMenuEntryDoesNothing)
{
    StartBig();
    // The line between Settings and Credits belongs to neither; right of Quit is outside it.
    ClickAt(1900, PanelTop + 780);
    ClickAt(1840 + 160, PanelTop + 1000);
    EXPECT_EQ(g_->Scene, SceneMenu);
    ClickAt(1840 + 159, PanelTop + 1000);
    EXPECT_EQ(g_->Scene, SceneQuitQuestion);
}

TEST_F(BigScreenTest, SettingsControlsAreTwiceAsLargeAndTwiceAsFarFromThePanelsCorner)
{
    StartBig();
    ClickEntry(EntrySettings, 160);
    ASSERT_EQ(g_->Scene, SceneSettings);
    // Arrows and boxes 40 wide, 269 and 569 inside the panel at 1080p.
    EXPECT_EQ(Hit(EntryPreviousLanguage, 40), (Place{PanelLeft + 538, LanguageRow, 40, 40}));
    EXPECT_EQ(Hit(EntryNextLanguage, 40), (Place{PanelLeft + 1138, LanguageRow, 40, 40}));
    EXPECT_EQ(Hit(EntryMusicBox, 40), (Place{PanelLeft + 538, MusicRow, 40, 40}));
    EXPECT_EQ(Hit(EntryFewerCards, 40), (Place{PanelLeft + 538, CardsRow, 40, 40}));
    EXPECT_EQ(Hit(EntryStrongerComputer, 40), (Place{PanelLeft + 1138, ComputerRow, 40, 40}));
    // OK ("OK", 40 wide) and CANCEL ("Cancel", 120) 200 inside the panel's edges.
    EXPECT_EQ(Hit(EntrySettingsOk, 80), (Place{PanelLeft + 200, ButtonsRow, 40, 80}));
    EXPECT_EQ(Hit(EntrySettingsCancel, 80), (Place{PanelLeft + 1356 - 200 - 120, ButtonsRow, 120, 80}));
    Pass();
    // What stands there: the body, the strips 588 inside, the box's picture 10 inside its entry.
    EXPECT_TRUE(Drawn(SpriteSettingsBody, PanelLeft + 148, PanelTop + 440));
    EXPECT_TRUE(Drawn(SpriteCardsStrip, PanelLeft + 588, CardsRow));
    EXPECT_TRUE(Drawn(SpriteBoxTicked, PanelLeft + 548, MusicRow + 10));
    EXPECT_EQ(Width(SpriteCardsStrip), 560);
    EXPECT_EQ(fake_.Sprites.ByNumber.at(SpriteCardsStrip).ClipH, 60);
    EXPECT_EQ(fake_.Sprites.ByNumber.at(SpriteSettingsBody).TexW, 1060);

    // Inside the doubled areas, where the 1080p ones would end: each acts.
    ClickAt(PanelLeft + 538 + 38, CardsRow + 38);
    EXPECT_EQ(g_->PendingCards, 36);
    ClickAt(PanelLeft + 538 + 38, MusicRow + 38);
    EXPECT_EQ(g_->PendingMusic, 0);
    // Just outside: right of the arrow, below the box.
    ClickAt(PanelLeft + 538 + 40, CardsRow + 20);
    ClickAt(PanelLeft + 538 + 20, MusicRow + 40);
    EXPECT_EQ(g_->PendingCards, 36);
    EXPECT_EQ(g_->PendingMusic, 0);
    // OK, at its doubled height, applies and closes.
    ClickAt(PanelLeft + 220, ButtonsRow + 70);
    EXPECT_EQ(g_->Scene, SceneMenu);
    EXPECT_EQ(g_->Cards, 36);
    EXPECT_EQ(g_->Music, 0);
}

TEST_F(BigScreenTest, TheKeyboardWalksTheSettingsAtTheDoubledPlaces)
{
    StartBig();
    Press(KeyDown);
    Press(KeyDown);
    Press(KeyReturn);
    ASSERT_EQ(g_->Scene, SceneSettings);
    for (int row = 0; row < RowCards; ++row) {
        Press(KeyDown);
    }
    Pass();
    // The cards row's ring: from the back arrow's entry to 10 past the forward
    // arrow's picture (10 wide at 1x, enlarged to 20), as high as the strip.
    const std::int64_t ringWidth = 1158 + 20 - 538;
    EXPECT_EQ(FocusRing(), (Place{PanelLeft + 538, CardsRow, ringWidth, 60}));
    // The ring's edge is 10 thick, twice the 1080p 5.
    const auto& frame = fake_.Sprites.LastFrame();
    const auto edge = std::find_if(frame.begin(), frame.end(), [](const DrawCall& call) {
        return call.Op == "zoom" && call.Sprite == SpriteFocusEdge;
    });
    ASSERT_NE(edge, frame.end());
    EXPECT_EQ(edge->Y, 10);
    Press(KeyLeft);
    EXPECT_EQ(g_->PendingCards, 36);
    for (int row = RowCards; row < SettingsRowCount; ++row) {
        Press(KeyDown);
    }
    Pass();
    EXPECT_EQ(FocusRing(), (Place{PanelLeft + 200 - 12, ButtonsRow, 40 + 24, 80})) << "on OK";
    Press(KeyReturn);
    EXPECT_EQ(g_->Scene, SceneMenu);
    EXPECT_EQ(g_->Cards, 36);
}

TEST_F(BigScreenTest, TheQuestionsAnswersAreTwiceAsLargeInsideTheDoubledQuestion)
{
    StartBig();
    ClickEntry(EntryQuit, 160);
    ASSERT_EQ(g_->Scene, SceneQuitQuestion);
    // The question is 1080 wide, centred at 1380; YES ("Yes", 60) and NO ("No", 40) 40 inside it.
    EXPECT_EQ(Width(SpriteQuitQuestion), 1080);
    EXPECT_EQ(Hit(EntryYes, 80), (Place{1380 + 40, PanelTop + 600, 60, 80}));
    EXPECT_EQ(Hit(EntryNo, 80), (Place{1380 + 1080 - 40 - 40, PanelTop + 600, 40, 80}));
    Pass();
    EXPECT_TRUE(Drawn(SpriteQuitQuestion, 1380, PanelTop + 440));
    // Below NO and left of it: nothing; inside its lower edge: back to the menu.
    ClickAt(2380 + 20, PanelTop + 600 + 80);
    ClickAt(2380, PanelTop + 600 + 40);
    EXPECT_EQ(g_->Scene, SceneQuitQuestion);
    ClickAt(2380 + 20, PanelTop + 600 + 79);
    EXPECT_EQ(g_->Scene, SceneMenu);
}

TEST_F(BigScreenTest, HebrewMirrorsThePanelAtTwiceTheSize)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [code, tag] : {std::pair{"en_GB", "en-GB"}, std::pair{"he_IL", "he-IL"}}) {
        auto texts = EnglishTexts();
        texts["tLangFileLANGID"] = tag;
        files.emplace_back(std::string(code) + ".language", LanguageFile(code, texts));
    }
    WriteZip(gameDir_ + "GlimmerdeckLanguages.zelk", files);
    StartBig("Language = he_IL\nGameScreen = 0\n");
    ClickEntry(EntrySettings, 160);
    ASSERT_EQ(g_->Scene, SceneSettings);
    Pass();
    const std::int64_t right = PanelLeft + 1356;
    EXPECT_EQ(g_->Buttons[EntrySettingsOk].X, right - 200 - 40);
    EXPECT_EQ(g_->Buttons[EntrySettingsCancel].X, PanelLeft + 200);
    EXPECT_EQ(g_->Buttons[EntryPreviousLanguage].X, right - 538 - 40);
    EXPECT_EQ(g_->Buttons[EntryNextLanguage].X, right - 1138 - 40);
    EXPECT_EQ(g_->Buttons[EntryMusicBox].X, right - 538 - 40);
    EXPECT_TRUE(Drawn(SpriteCardsStrip, right - 588 - 560, CardsRow));
    // "Language" (14 points, 112 wide at 2x) flush with the 1060-wide body's right edge.
    const auto label = std::find(fake_.Text.TextsDrawn.rbegin(), fake_.Text.TextsDrawn.rend(), "Language");
    ASSERT_NE(label, fake_.Text.TextsDrawn.rend());
    EXPECT_EQ(fake_.Text.TextPens[static_cast<std::size_t>(fake_.Text.TextsDrawn.rend() - label - 1)].first,
              1060.0 - 112.0);
    // The music box's picture takes the click at its mirrored place.
    ClickAt(right - 538 - 20, MusicRow + 20);
    EXPECT_EQ(g_->PendingMusic, 0);
    ClickEntry(EntrySettingsCancel, 80);
    ClickEntry(EntryQuit, 160);
    // YES where reading starts, at the right.
    EXPECT_EQ(g_->Buttons[EntryYes].X, 1380 + 1080 - 60 - 40);
    EXPECT_EQ(g_->Buttons[EntryNo].X, 1380 + 40);
}

TEST_F(BigScreenTest, APackWithoutTheLargerPicturesEnlargesTheSmallOnes)
{
    StartBig();
    // The stand-in pack has only 1x pictures: the sprites are drawn zoomed, the arrows resized.
    EXPECT_EQ(fake_.Sprites.ByNumber.at(SpriteMenu).TexW, 678);
    EXPECT_EQ(Width(SpriteMenu), 1356);
    EXPECT_EQ(Width(SpritePointer), 64);
    EXPECT_EQ(Width(SpriteWellDone), 1600);
    EXPECT_EQ(fake_.Images.ByNumber.at(ImageLeft).W, 20);
    const auto lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Load asset (menu.png):\t\tOK"), lines.end());
}

TEST_F(BigScreenTest, ThePacksLargerPicturesAreTakenAsTheyAre)
{
    PackEntries entries = DataPackEntries();
    entries.emplace_back("menu@2x.png", FakePicture(1356, 1280));
    entries.emplace_back("left@2x.png", FakePicture(20, 20));
    WriteStoredPack(gameDir_ + "GlimmerdeckData.zelk", entries);
    StartBig();
    EXPECT_EQ(fake_.Sprites.ByNumber.at(SpriteMenu).TexW, 1356);
    EXPECT_EQ(Width(SpriteMenu), 1356);
    EXPECT_EQ(fake_.Images.ByNumber.at(ImageLeft).W, 20);
    const auto lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Load asset (menu@2x.png):\t\tOK"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Load asset (menu.png):\t\tOK"), lines.end());
    EXPECT_EQ(Mx(), PanelLeft);
}

TEST_F(BigScreenTest, AWindowTakesTheScaleOfItsSize)
{
    StartBig("GameScreen = 1\nScreenMode = 1280x720\n");
    EXPECT_EQ(g_->OverlayHalves, 2);
    EXPECT_EQ(Width(SpriteMenu), 678);
    // Full screen chosen in the settings: the overlay follows the desktop's size.
    ClickEntry(EntrySettings, 80);
    ASSERT_EQ(g_->Scene, SceneSettings);
    Press(KeyDown);
    Press(KeyDown);
    Press(KeyDown);
    Press(KeyLeft);
    ASSERT_EQ(g_->PendingGameScreen, 0);
    ClickEntry(EntrySettingsOk, 40);
    EXPECT_EQ(g_->ScreenWidth, 3840);
    EXPECT_EQ(g_->OverlayHalves, 4);
    EXPECT_EQ(Width(SpriteMenu), 1356);
    EXPECT_EQ(Hit(EntrySettings, 160), (Place{1760, PanelTop + 620, 320, 160}));
}

// The players' band keeps its layout (a twelfth of the screen's height, each
// tag as high as the band allows); its tags are drawn at twice the size, so
// they are zoomed less and stay sharp.
TEST_F(BigScreenTest, ThePlayersTagsAreDrawnAtTwiceTheSizeIntoTheSameBand)
{
    StartBig("GameScreen = 0\nPlayers = 2\n");
    DealFromMenu();
    Pass();
    const auto& tag = fake_.Sprites.ByNumber.at(SpriteFirstPlayerTag);
    EXPECT_EQ(tag.TexH, 80);
    // "Player 1" (8 characters of 20 points, 160 wide at 2x), the gap of 32, "0"
    // (20) and 24 either side: 260 wide.
    EXPECT_EQ(tag.TexW, 260);
    // The band is 180 high, its margin 22: the tag 136 high, 260 * 136 / 80 wide,
    // as a 130 x 40 tag is zoomed at 1080p.
    const auto& frame = fake_.Sprites.LastFrame();
    const DrawCall zoom{"zoom", SpriteFirstPlayerTag, 442, 136, 0};
    EXPECT_NE(std::find(frame.begin(), frame.end(), zoom), frame.end());
}

TEST_F(BigScreenTest, TheFinishingPicturesShadowLiesTwiceAsFarOff)
{
    StartBig();
    DealFromMenu();
    FinishGame();
    ASSERT_EQ(g_->Scene, SceneWellDone);
    Pass();
    // The 800 x 450 stand-in enlarged to 1600 x 900 and centred; its shadow 6 right and down.
    const auto& frame = fake_.Sprites.LastFrame();
    const auto shadow = std::find_if(frame.begin(), frame.end(),
                                     [](const DrawCall& call) { return call.Sprite == SpriteWellDoneShadow; });
    ASSERT_NE(shadow, frame.end());
    EXPECT_EQ(shadow->X, (3840 - 1600) / 2 + 6);
    EXPECT_EQ(shadow->Y, (2160 - 900) / 2 + 6);
}

} // namespace
} // namespace glimmer::testing
