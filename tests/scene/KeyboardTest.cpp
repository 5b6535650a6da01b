// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Play without a mouse: every scene's items reached with the arrows, Home and
// End, and used with Return or keypad Enter exactly as a left click on them
// (two games side by side, one by keys, one by the mouse); a whole game by keys;
// where the focus starts; the ring, shown from the first arrow key until the
// pointer moves.

#include "presentation/Sprites.h"
#include "support/SceneHelpers.h"

#include <functional>
#include <optional>
#include <sstream>

namespace glimmer::testing {
namespace {

// One game of its own, to be played beside another.
class Player : public SceneFixture {
public:
    void TestBody() override {}
    using SceneFixture::Centre;
    using SceneFixture::ClickAt;
    using SceneFixture::FinishGame;
    using SceneFixture::MatchOnePair;
    using SceneFixture::Pass;
    using SceneFixture::Press;
    using SceneFixture::SkipToMenu;
    using SceneFixture::StartToLoop;
    using SceneFixture::UseWindowedDisplay;
    using SceneFixture::WriteLanguages;
    GameState& Game() { return *g_; }
    FakeFacilities& Fake() { return fake_; }

    void ClickEntry(ButtonEntry entry)
    {
        const bool control = (entry >= EntryPreviousLanguage && entry <= EntryNextSize) || entry >= EntrySoundBox;
        const std::int64_t height = entry <= EntryQuit ? 80 : control ? 20 : 40;
        SceneFixture::ClickEntry(entry, height);
    }

    // What a player and the saved files could tell apart, and the next frame.
    std::string Outcome()
    {
        Pass();
        const GameState& g = *g_;
        std::ostringstream out;
        out << "scene " << g.Scene << " quit " << g.QuitRequested << " started " << g.GameStarted << " left "
            << g.CardsLeft << " turned " << g.TurnedCount << "\nsettings " << g.Language << ' ' << g.Music << ' '
            << g.GameScreen << ' ' << g.ScreenMode << " pending " << g.PendingLanguage << ' ' << g.LanguageIndex << ' '
            << g.PendingMusic << ' ' << g.PendingGameScreen << ' ' << g.PendingScreenMode << " cards " << g.Cards << ' '
            << g.PendingCards << " players " << g.Players << ' ' << g.PendingPlayers << ' ' << g.Computer << ' '
            << g.PendingComputer << " screen " << g.ScreenWidth << 'x' << g.ScreenHeight << "\nsleeps";
        for (const int sleep : fake_.System.Sleeps) {
            out << ' ' << sleep;
        }
        out << "\nsounds";
        for (const auto& [number, sound] : fake_.Sound.ByNumber) {
            out << ' ' << number << ':' << sound.Status;
        }
        out << "\ncells";
        for (const auto& [card, state] : BoardSnapshot()) {
            out << ' ' << card << ':' << state;
        }
        out << "\nframe";
        for (const DrawCall& call : fake_.Sprites.LastFrame()) {
            const bool ring = call.Sprite == SpriteFocusEdge || call.Sprite == SpriteFocusGlow;
            if (!ring && call.Sprite != SpritePointer) {
                out << ' ' << call.Op << ' ' << call.Sprite << ' ' << call.X << ' ' << call.Y << ' ' << call.Intensity;
            }
        }
        return out.str();
    }
};

using Setup = std::function<void(Player&)>;

void Menu(Player& p)
{
    p.WriteLanguages({{"en_GB", "English"}, {"de_DE", "Deutsch"}, {"fr_FR", "Francais"}});
    p.StartToLoop();
    p.SkipToMenu();
}

void MenuOverAGame(Player& p)
{
    Menu(p);
    p.ClickEntry(EntryStart);
    p.MatchOnePair();
    p.Press(KeyEscape);
}

void Open(Player& p, ButtonEntry entry, Setup before)
{
    before(p);
    p.ClickEntry(entry);
}

void WellDone(Player& p)
{
    Menu(p);
    p.ClickEntry(EntryStart);
    p.FinishGame();
    p.Pass(40);
}

// Keys for one game and, pass for pass, clicks for the other.
constexpr int NoClick = -1;
struct KeyCase {
    std::string Name;
    Setup Before;
    std::vector<int> Keys;
    std::vector<int> Clicks;
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.Name;
}

std::vector<KeyCase> KeyCases()
{
    const Setup settings = [](Player& p) { Open(p, EntrySettings, Menu); };
    const Setup startQuestion = [](Player& p) { Open(p, EntryStart, MenuOverAGame); };
    const Setup quitQuestion = [](Player& p) { Open(p, EntryQuit, Menu); };
    return {
        {"MenuStartDealsWithoutAGame", Menu, {KeyReturn}, {EntryStart}},
        {"MenuGreyContinueDoesNothing", Menu, {KeyDown, KeyReturn}, {NoClick, EntryContinue}},
        {"MenuSettings", Menu, {KeyDown, KeyDown, KeyReturn}, {NoClick, NoClick, EntrySettings}},
        {"MenuCreditsFromTheEnd", Menu, {KeyEnd, KeyUp, KeyReturn}, {NoClick, NoClick, EntryCredits}},
        {"MenuQuit", Menu, {KeyEnd, KeyKeypadEnter}, {NoClick, EntryQuit}},
        {"MenuLastEntryHoldsAtTheEnd",
         Menu,
         {KeyEnd, KeyDown, KeyRight, KeyReturn},
         {NoClick, NoClick, NoClick, EntryQuit}},
        {"MenuContinueDuringAGame", MenuOverAGame, {KeyReturn}, {EntryContinue}},
        {"MenuStartAsksDuringAGame", MenuOverAGame, {KeyUp, KeyReturn}, {NoClick, EntryStart}},
        {"MenuHomeIsStart", MenuOverAGame, {KeyHome, KeyKeypadEnter}, {NoClick, EntryStart}},
        {"StartQuestionNo", startQuestion, {KeyReturn}, {EntryNo}},
        {"StartQuestionYes", startQuestion, {KeyLeft, KeyReturn}, {NoClick, EntryYes}},
        {"StartQuestionYesAndBack",
         startQuestion,
         {KeyLeft, KeyRight, KeyUp, KeyReturn},
         {NoClick, NoClick, NoClick, EntryNo}},
        {"QuitQuestionNo", quitQuestion, {KeyRight, KeyReturn}, {NoClick, EntryNo}},
        {"QuitQuestionYes", quitQuestion, {KeyHome, KeyReturn}, {NoClick, EntryYes}},
        {"CreditsOk", [](Player& p) { Open(p, EntryCredits, Menu); }, {KeyUp, KeyReturn}, {NoClick, EntryCreditsOk}},
        {"WellDoneBackToTheMenu", WellDone, {KeyReturn}, {NoClick}},
        {"SettingsLanguageNextAndBack",
         settings,
         {KeyRight, KeyRight, KeyLeft},
         {EntryNextLanguage, EntryNextLanguage, EntryPreviousLanguage}},
        {"SettingsLanguageRowIgnoresReturn", settings, {KeyReturn}, {NoClick}},
        {"SettingsMusicBox", settings, {KeyDown, KeyReturn, KeyRight}, {NoClick, EntryMusicBox, NoClick}},
        {"SettingsSoundBox",
         settings,
         {KeyDown, KeyDown, KeyReturn, KeyLeft},
         {NoClick, NoClick, EntrySoundBox, NoClick}},
        {"SettingsDisplayKind",
         settings,
         {KeyDown, KeyDown, KeyDown, KeyRight, KeyLeft, KeyLeft},
         {NoClick, NoClick, NoClick, EntryNextKind, EntryPreviousKind, EntryPreviousKind}},
        {"SettingsWindowSizeInAWindow",
         [](Player& p) {
             p.UseWindowedDisplay();
             Open(p, EntrySettings, Menu);
         },
         {KeyDown, KeyDown, KeyDown, KeyDown, KeyRight, KeyRight, KeyLeft},
         {NoClick, NoClick, NoClick, NoClick, EntryNextSize, EntryNextSize, EntryPreviousSize}},
        {"SettingsOkAppliesTheLanguage",
         settings,
         {KeyRight, KeyDown, KeyDown, KeyDown, KeyDown, KeyDown, KeyDown, KeyDown, KeyDown, KeyDown, KeyReturn},
         {EntryNextLanguage, NoClick, NoClick, NoClick, NoClick, NoClick, NoClick, NoClick, NoClick, NoClick,
          EntrySettingsOk}},
        {"SettingsOkReopensTheDisplay",
         settings,
         {KeyDown, KeyDown, KeyDown, KeyRight, KeyEnd, KeyLeft, KeyReturn},
         {NoClick, NoClick, NoClick, EntryNextKind, NoClick, NoClick, EntrySettingsOk}},
        {"SettingsCancelDropsTheChoice",
         settings,
         {KeyRight, KeyEnd, KeyReturn},
         {EntryNextLanguage, NoClick, EntrySettingsCancel}},
        {"SettingsUpFromCancelReachesTheSizeRow",
         settings,
         {KeyEnd, KeyUp, KeyUp, KeyUp, KeyUp, KeyUp, KeyUp, KeyRight},
         {NoClick, NoClick, NoClick, NoClick, NoClick, NoClick, NoClick, EntryNextKind}},
        {"SettingsCardsRowAboveTheButtons",
         settings,
         {KeyEnd, KeyUp, KeyUp, KeyUp, KeyUp, KeyLeft, KeyLeft, KeyRight, KeyDown, KeyDown, KeyDown, KeyDown,
          KeyReturn},
         {NoClick, NoClick, NoClick, NoClick, NoClick, EntryFewerCards, EntryFewerCards, EntryMoreCards, NoClick,
          NoClick, NoClick, NoClick, EntrySettingsOk}},
        {"SettingsCardsStopAtTheWholeBoard",
         settings,
         {KeyEnd, KeyUp, KeyUp, KeyUp, KeyUp, KeyRight, KeyLeft, KeyLeft, KeyLeft, KeyLeft},
         {NoClick, NoClick, NoClick, NoClick, NoClick, EntryMoreCards, EntryFewerCards, EntryFewerCards,
          EntryFewerCards, EntryFewerCards}},
        {"SettingsPlayersAndComputerRowsAboveTheButtons",
         settings,
         {KeyEnd, KeyUp, KeyUp, KeyRight, KeyRight, KeyLeft, KeyUp, KeyRight, KeyDown, KeyDown, KeyDown, KeyReturn},
         {NoClick, NoClick, NoClick, EntryStrongerComputer, EntryStrongerComputer, EntryWeakerComputer, NoClick,
          EntryMorePlayers, NoClick, NoClick, NoClick, EntrySettingsOk}},
    };
}

// In full screen a click acts after the drawing, as the keys do, so both games
// draw from the generator in the same order: deals and snow stay alike.
class KeysAsClicksTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeysAsClicksTest, KeysDoWhatClicksOnTheFocusedItemsDo)
{
    const KeyCase& c = GetParam();
    ASSERT_EQ(c.Keys.size(), c.Clicks.size());
    Player keys;
    Player mouse;
    for (Player* p : {&keys, &mouse}) {
        c.Before(*p);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    const std::string before = keys.Outcome();
    ASSERT_EQ(before, mouse.Outcome()) << "the two games must start alike";
    for (std::size_t i = 0; i < c.Keys.size(); ++i) {
        keys.Press(c.Keys[i]);
        if (c.Clicks[i] != NoClick) {
            mouse.ClickEntry(static_cast<ButtonEntry>(c.Clicks[i]));
        } else if (mouse.Game().Scene == SceneWellDone) {
            mouse.ClickAt(mouse.Game().ScreenWidth / 2, mouse.Game().ScreenHeight / 2);
        } else {
            mouse.Pass();
        }
    }
    EXPECT_EQ(keys.Outcome(), mouse.Outcome());
}

INSTANTIATE_TEST_SUITE_P(Scenes, KeysAsClicksTest, ::testing::ValuesIn(KeyCases()),
                         [](const auto& param) { return param.param.Name; });

class KeyboardTest : public SceneFixture {
protected:
    struct Rect {
        std::int64_t X, Y, Width, Height;
    };
    // The outer edge of the ring in the last frame, if one is drawn.
    std::optional<Rect> Ring() const
    {
        const auto& frame = fake_.Sprites.LastFrame();
        for (std::size_t i = 0; i + 2 < frame.size(); ++i) {
            if (frame[i].Op == "zoom" && frame[i].Sprite == SpriteFocusEdge) {
                const DrawCall& top = frame[i + 1];
                const DrawCall& bottom = frame[i + 2];
                return Rect{top.X, top.Y, frame[i].X, bottom.Y + frame[i].Y - top.Y};
            }
        }
        return std::nullopt;
    }
    // In the next frame the ring goes round the area, clear of it and close to it.
    void ExpectRingAround(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
    {
        Pass();
        const auto ring = Ring();
        ASSERT_TRUE(ring.has_value()) << "no ring";
        const std::int64_t band = 5;
        EXPECT_LE(ring->X + band, x);
        EXPECT_LE(ring->Y + band, y);
        EXPECT_GE(ring->X + ring->Width - band, x + width);
        EXPECT_GE(ring->Y + ring->Height - band, y + height);
        const std::int64_t near = 15;
        EXPECT_GE(ring->X + near, x);
        EXPECT_GE(ring->Y + near, y);
        EXPECT_LE(ring->X + ring->Width - near, x + width);
        EXPECT_LE(ring->Y + ring->Height - near, y + height);
        // Over the scene: only the pointer may come after it.
        const auto& frame = fake_.Sprites.LastFrame();
        for (auto call = frame.rbegin(); call != frame.rend() && call->Sprite != SpriteFocusGlow; ++call) {
            EXPECT_EQ(call->Sprite, SpritePointer) << "drawn over the ring";
        }
    }
    void ExpectRingAroundEntry(ButtonEntry entry, std::int64_t height)
    {
        const Button& b = g_->Buttons[entry];
        ExpectRingAround(b.X, b.Y, b.Width, height);
    }
    void ExpectRingAroundCell(int column, int row)
    {
        const BoardCell& cell = Cell(column, row);
        ExpectRingAround(cell.X, cell.Y, g_->CardSize, g_->CardSize);
    }
    // From the left arrow's picture to the end of the right one's, 300 pixels further.
    std::int64_t ArrowToArrow() const { return 300 + fake_.Images.ByNumber.at(ImageRight).W; }
    BoardCell& Cell(int column, int row)
    {
        return g_->Board[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    }
    // Arrow keys from one cell to another, one pass each.
    void KeysTo(int& column, int& row, int toColumn, int toRow)
    {
        for (; column < toColumn; ++column) {
            Press(KeyRight);
        }
        for (; column > toColumn; --column) {
            Press(KeyLeft);
        }
        for (; row < toRow; ++row) {
            Press(KeyDown);
        }
        for (; row > toRow; --row) {
            Press(KeyUp);
        }
    }
    bool RingDrawnInAnyFrameSince(std::size_t frame) const
    {
        for (std::size_t i = frame; i < fake_.Sprites.Frames.size(); ++i) {
            for (const DrawCall& call : fake_.Sprites.Frames[i]) {
                if (call.Sprite == SpriteFocusEdge || call.Sprite == SpriteFocusGlow) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(KeyboardTest, AWholeGameIsPlayedByKeysAlone)
{
    UseWindowedDisplay();
    StartToLoop();
    SkipToMenu();
    Press(KeyReturn);
    ASSERT_EQ(g_->Scene, SceneBoard);
    Press(KeyHome);
    int column = 0;
    int row = 0;
    bool mismatched = false;
    while (g_->CardsLeft > 0) {
        // The first face-down card in reading order and its partner; at first a card of another face.
        int firstIndex = 0;
        while (Cell(firstIndex % 8, firstIndex / 8).State != CellFaceDown) {
            ++firstIndex;
        }
        const std::int64_t card = Cell(firstIndex % 8, firstIndex / 8).Card;
        const auto fits = [&](int i) {
            const BoardCell& cell = Cell(i % 8, i / 8);
            return cell.State == CellFaceDown && (cell.Card == card) == mismatched;
        };
        int secondIndex = firstIndex + 1;
        while (secondIndex < 47 && !fits(secondIndex)) {
            ++secondIndex;
        }
        ASSERT_TRUE(fits(secondIndex));
        for (const int index : {firstIndex, secondIndex}) {
            KeysTo(column, row, index % 8, index / 8);
            ExpectRingAroundCell(column, row);
            Press(KeyReturn);
            ASSERT_EQ(Cell(column, row).State, CellFaceUp) << "cell " << column << " " << row;
        }
        mismatched = true;
        Press(KeyReturn); // a third card is never turned
        ASSERT_EQ(g_->TurnedCount, 2);
        for (int pass = 0; pass < 200 && g_->TurnedCount != 0; ++pass) {
            Pass();
        }
    }
    ASSERT_EQ(g_->Scene, SceneWellDone);
    Pass(40);
    Press(KeyReturn);
    EXPECT_EQ(g_->Scene, SceneMenu);
    EXPECT_EQ(g_->GameStarted, 0);
}

TEST_F(KeyboardTest, RemovedCellsHoldTheFocusAndIgnoreReturn)
{
    StartToLoop();
    SkipToMenu();
    Press(KeyReturn);
    MatchOnePair(); // the first face-down cell in column order, (0, 0), and its partner
    ASSERT_EQ(Cell(0, 0).State, CellRemoved);
    Press(KeyRight);
    Press(KeyLeft);
    ExpectRingAroundCell(0, 0);
    const auto board = BoardSnapshot();
    Press(KeyReturn);
    EXPECT_EQ(BoardSnapshot(), board);
    EXPECT_EQ(g_->TurnedCount, 0);
    Press(KeyEnd);
    ExpectRingAroundCell(7, 5);
    Press(KeyDown);
    Press(KeyRight);
    ExpectRingAroundCell(7, 5);
}

TEST_F(KeyboardTest, EachSceneStartsOnItsOwnItemAndTheBoardKeepsItsCell)
{
    StartToLoop();
    SkipToMenu();
    Press(KeyDown);
    Press(KeyUp);
    ExpectRingAroundEntry(EntryStart, 80);
    Press(KeyReturn);
    Press(KeyRight);
    Press(KeyDown);
    ExpectRingAroundCell(1, 1);
    Press(KeyEscape);
    ExpectRingAroundEntry(EntryContinue, 80); // continue, with a game in progress
    Press(KeyUp);
    Press(KeyReturn);
    ASSERT_EQ(g_->Scene, SceneStartQuestion);
    ExpectRingAroundEntry(EntryNo, 40);
    Press(KeyReturn);
    Press(KeyDown);
    Press(KeyReturn);
    ASSERT_EQ(g_->Scene, SceneSettings);
    ExpectRingAround(Mx() + 274, My() + 230, ArrowToArrow(), 30); // the language row
    Press(KeyEscape);
    Press(KeyDown);
    Press(KeyDown);
    Press(KeyReturn);
    ASSERT_EQ(g_->Scene, SceneCredits);
    ExpectRingAroundEntry(EntryCreditsOk, 40);
    Press(KeyEscape);
    Press(KeyReturn);
    ASSERT_EQ(g_->Scene, SceneBoard);
    ExpectRingAroundCell(1, 1);
}

TEST_F(KeyboardTest, SettingsRowsAndButtonsEachGetTheRing)
{
    StartToLoop();
    SkipToMenu();
    Press(KeyDown);
    Press(KeyDown);
    Press(KeyReturn);
    ASSERT_EQ(g_->Scene, SceneSettings);
    const std::int64_t mx = Mx();
    const std::int64_t my = My();
    // The rows with arrows from arrow to arrow, the box rows round their boxes.
    ExpectRingAround(mx + 274, my + 230, ArrowToArrow(), 30);
    Press(KeyDown);
    ExpectRingAround(mx + 274, my + 275, Width(SpriteBox), fake_.Sprites.ByNumber.at(SpriteBox).DrawH);
    Press(KeyDown);
    ExpectRingAround(mx + 274, my + 315, Width(SpriteBox), fake_.Sprites.ByNumber.at(SpriteBox).DrawH);
    Press(KeyDown);
    ExpectRingAround(mx + 274, my + 350, ArrowToArrow(), 30);
    Press(KeyDown);
    ExpectRingAround(mx + 274, my + 390, ArrowToArrow(), 30);
    Press(KeyDown);
    ExpectRingAround(mx + 274, my + 430, ArrowToArrow(), 30);
    Press(KeyDown);
    ExpectRingAround(mx + 274, my + 470, ArrowToArrow(), 30);
    Press(KeyDown);
    ExpectRingAround(mx + 274, my + 510, ArrowToArrow(), 30);
    Press(KeyDown);
    ExpectRingAround(mx + 274, my + 550, ArrowToArrow(), 30);
    Press(KeyDown);
    ExpectRingAroundEntry(EntrySettingsOk, 40);
    Press(KeyRight);
    ExpectRingAroundEntry(EntrySettingsCancel, 40);
    Press(KeyDown);
    ExpectRingAroundEntry(EntrySettingsCancel, 40);
    Press(KeyLeft);
    Press(KeyLeft);
    ExpectRingAroundEntry(EntrySettingsOk, 40);
}

TEST_F(KeyboardTest, TheRingShowsFromTheFirstArrowKey)
{
    StartToLoop();
    const std::size_t start = fake_.Sprites.Frames.size();
    Press(KeyDown); // a splash has nothing to focus
    Press(KeyEscape);
    Press(KeyEscape);
    ASSERT_EQ(g_->Scene, SceneMenu);
    Press(KeyReturn); // Return alone deals and shows nothing
    ASSERT_EQ(g_->Scene, SceneBoard);
    Press('m');
    Pass(2);
    EXPECT_FALSE(RingDrawnInAnyFrameSince(start));
    Press(KeyUp);
    ExpectRingAroundCell(0, 0);
    Pass(3);
    ExpectRingAroundCell(0, 0);
}

class PointerHidesTheRingTest : public KeyboardTest, public ::testing::WithParamInterface<bool> {
protected:
    void MovePointer(std::int64_t dx)
    {
        if (GetParam()) {
            fake_.Input.WindowMouseX += dx;
        } else {
            fake_.Input.MouseX += dx;
        }
    }
};

TEST_P(PointerHidesTheRingTest, ItHidesWhenThePointerMovesAndComesBackWithAnArrow)
{
    if (GetParam()) {
        UseWindowedDisplay();
    }
    StartToLoop();
    SkipToMenu();
    Press(KeyEnd);
    ExpectRingAroundEntry(EntryQuit, 80);
    MovePointer(5);
    Pass(2);
    EXPECT_FALSE(Ring().has_value()) << "the pointer moved";
    Press(KeyUp);
    ExpectRingAroundEntry(EntryCredits, 80);
    Pass(2);
    EXPECT_TRUE(Ring().has_value()) << "a pointer that stays still keeps the ring";
    MovePointer(-5);
    Press(KeyReturn);
    EXPECT_EQ(g_->Scene, SceneCredits) << "Return still acts with the ring hidden";
    Pass();
    EXPECT_FALSE(Ring().has_value());
}

INSTANTIATE_TEST_SUITE_P(FullScreenAndWindow, PointerHidesTheRingTest, ::testing::Bool());

TEST_F(KeyboardTest, TheRingIsMadeAgainAfterTheDisplayReopens)
{
    UseWindowedDisplay();
    StartToLoop();
    SkipToMenu();
    Press(KeyDown);
    Press(KeyDown);
    Press(KeyReturn);
    Press(KeyDown);
    Press(KeyDown);
    Press(KeyDown);
    Press(KeyRight); // borderless
    Press(KeyEnd);
    Press(KeyLeft);
    Press(KeyReturn);
    ASSERT_EQ(g_->GameScreen, 2);
    ASSERT_EQ(g_->Scene, SceneMenu);
    Pass();
    ExpectRingAroundEntry(EntryStart, 80);
    EXPECT_EQ(fake_.Sprites.ByNumber.count(SpriteFocusEdge), 1u);
    EXPECT_EQ(fake_.Sprites.ByNumber.count(SpriteFocusGlow), 1u);
}

struct BlockCase {
    std::int64_t Cards;
    int Columns, Rows;
};

void PrintTo(const BlockCase& c, std::ostream* out)
{
    *out << c.Cards << " cards";
}

class SmallBoardFocusTest : public KeyboardTest, public ::testing::WithParamInterface<BlockCase> {};

// Row by row the focus stops at the block's edges; Home and End are its first
// and last card, and a remembered cell beyond a smaller board's end becomes its last.
TEST_P(SmallBoardFocusTest, TheFocusWalksOnlyTheCardsInPlay)
{
    const BlockCase c = GetParam();
    WritePrefs("Cards = 48\n");
    StartToLoop();
    SkipToMenu();
    Press(KeyReturn);
    ASSERT_EQ(g_->Scene, SceneBoard);
    Press(KeyEnd);
    ExpectRingAroundCell(7, 5);
    // By keys, the settings' last row chooses the next deal's size; the focus
    // stood on the last cell of the whole board and comes back to the new last card.
    Press(KeyEscape);
    Press(KeyDown);
    Press(KeyReturn);
    ASSERT_EQ(g_->Scene, SceneSettings);
    Press(KeyEnd);
    Press(KeyUp);
    Press(KeyUp);
    Press(KeyUp);
    Press(KeyUp);
    for (std::int64_t cards = 48; cards > c.Cards; cards -= 12) {
        Press(KeyLeft);
    }
    Press(KeyDown);
    Press(KeyDown);
    Press(KeyDown);
    Press(KeyDown);
    Press(KeyReturn);
    ASSERT_EQ(g_->Cards, c.Cards);
    Press(KeyUp);
    Press(KeyReturn);
    Press(KeyLeft);
    Press(KeyReturn);
    ASSERT_EQ(g_->Scene, SceneBoard);
    ASSERT_EQ(g_->CardsLeft, c.Cards);
    ExpectRingAroundCell(c.Columns - 1, c.Rows - 1);

    Press(KeyHome);
    ExpectRingAroundCell(0, 0);
    for (int row = 0; row < c.Rows; ++row) {
        for (int step = 0; step < BoardColumns; ++step) {
            Press(KeyRight);
        }
        ExpectRingAroundCell(c.Columns - 1, row);
        Press(KeyDown);
    }
    ExpectRingAroundCell(c.Columns - 1, c.Rows - 1);
    Press(KeyHome);
    Press(KeyEnd);
    ExpectRingAroundCell(c.Columns - 1, c.Rows - 1);
    Press(KeyReturn);
    EXPECT_EQ(Cell(c.Columns - 1, c.Rows - 1).State, CellFaceUp);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallBoardFocusTest,
                         ::testing::Values(BlockCase{12, 4, 3}, BlockCase{24, 6, 4}, BlockCase{36, 6, 6},
                                           BlockCase{48, 8, 6}),
                         [](const auto& p) { return std::to_string(p.param.Cards); });

} // namespace
} // namespace glimmer::testing
