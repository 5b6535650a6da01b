// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Board.h"

#include "game/PictureDeck.h"
#include "game/Players.h"
#include "game/Scoreboard.h"
#include "platform/Facilities.h"
#include "state/GameState.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace glimmer {

namespace {

constexpr int FaceCount = LastFaceSprite - FirstFaceSprite + 1;

BoardCell& CellAt(GameState& g, int index)
{
    return g.Board[static_cast<std::size_t>(index % BoardColumns)][static_cast<std::size_t>(index / BoardColumns)];
}

void Shuffle(GameState& g, std::vector<std::int64_t>& cards)
{
    for (std::size_t i = 1; i < cards.size(); ++i) {
        const auto j = static_cast<std::size_t>(g.System.random(0, static_cast<std::int64_t>(i)));
        std::swap(cards[i], cards[j]);
    }
}

// Each face of faces[from, to) twice.
std::vector<std::int64_t> Pairs(const std::vector<std::int64_t>& faces, std::size_t from, std::size_t to)
{
    std::vector<std::int64_t> cards;
    for (std::size_t i = from; i < to; ++i) {
        cards.push_back(faces[i]);
        cards.push_back(faces[i]);
    }
    return cards;
}

// A board smaller than the grid: the faces come in a random order, the first
// BoardCards / 2 of them lie twice each in the block, shuffled, face down. The
// rest lie outside it, removed, so the grid still holds every face twice. The
// player's pictures were drawn at random already and lie on the first faces.
void DealSmallBoard(GameState& g, bool firstFacesDrawn)
{
    std::vector<std::int64_t> faces(FaceCount);
    std::iota(faces.begin(), faces.end(), FirstFaceSprite);
    if (!firstFacesDrawn) {
        Shuffle(g, faces);
    }
    const auto inPlayFaces = static_cast<std::size_t>(g.BoardCards / 2);
    std::vector<std::int64_t> inPlay = Pairs(faces, 0, inPlayFaces);
    Shuffle(g, inPlay);
    const std::vector<std::int64_t> outside = Pairs(faces, inPlayFaces, faces.size());
    auto nextInPlay = inPlay.begin();
    auto nextOutside = outside.begin();
    for (int row = 0; row < BoardRows; ++row) {
        for (int column = 0; column < BoardColumns; ++column) {
            BoardCell& cell = g.Board[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            const bool inPlayCell = InPlay(g, column, row);
            cell.Card = inPlayCell ? *nextInPlay++ : *nextOutside++;
            cell.State = inPlayCell ? CellFaceDown : CellRemoved;
        }
    }
}

} // namespace

void FillBoard(GameState& g)
{
    for (int half = 0; half < 2; ++half) {
        std::int64_t card = FirstFaceSprite;
        for (int row = half * 3; row < half * 3 + 3; ++row) {
            for (int column = 0; column < BoardColumns; ++column) {
                BoardCell& cell = g.Board[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
                cell.Card = card++;
                cell.State = CellFaceDown;
            }
        }
    }
}

void ShuffleBoard(GameState& g)
{
    // The 48 cells taken as one sequence, row by row.
    for (int i = 1; i < BoardColumns * BoardRows; ++i) {
        const auto j = static_cast<int>(g.System.random(0, i));
        std::swap(CellAt(g, i), CellAt(g, j));
    }
}

void ShuffleFirstBoard(GameState& g)
{
    g.BoardCards = g.Cards;
    if (g.BoardCards == FullBoardCards) {
        ShuffleBoard(g);
    } else {
        DealSmallBoard(g, false);
    }
}

void LayOutBoard(GameState& g)
{
    const std::int64_t w = g.ScreenWidth;
    const std::int64_t h = g.ScreenHeight;
    // The players' band along the bottom takes its height from the cards'.
    const std::int64_t band = ScoreboardHeight(g);
    if ((w == 1280 && h == 1024) || (w == 1024 && h == 1280)) {
        g.CardSize = band == 0 ? (w - 80) / 8 : std::min((w - 80) / 8, (h - band - 60) / 6);
    } else {
        g.CardSize = (h - band - 60) / 6;
    }
    const BoardBlock block = BlockOf(g.BoardCards);
    g.BoardX = (w - block.Columns * (g.CardSize + 10)) / 2 + 5;
    g.BoardY = (h - band - block.Rows * (g.CardSize + 10)) / 2 + 5;
    for (int column = 0; column < BoardColumns; ++column) {
        for (int row = 0; row < BoardRows; ++row) {
            BoardCell& cell = g.Board[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            cell.X = g.BoardX + (g.CardSize + 10) * column;
            cell.Y = g.BoardY + (g.CardSize + 10) * row;
        }
    }
}

void DealNewGame(GameState& g)
{
    const std::int64_t pictures = PutPicturesOnFaces(g);
    // The player's pictures fill the largest board they can, up to the chosen one.
    g.BoardCards = pictures > 0 ? BoardCardsFor(pictures, g.Cards) : g.Cards;
    if (g.BoardCards == FullBoardCards) {
        ShuffleBoard(g);
        ShuffleBoard(g);
        ShuffleBoard(g);
    } else {
        DealSmallBoard(g, pictures > 0);
    }
    SeatPlayers(g);
    LayOutBoard(g);
    for (int column = 0; column < BoardColumns; ++column) {
        for (int row = 0; row < BoardRows; ++row) {
            if (InPlay(g, column, row)) {
                g.Board[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)].State = CellFaceDown;
            }
        }
    }
    g.CardsLeft = g.BoardCards;
    g.TurnedCount = 0;
    // A pair still showing from the last game must not shorten the first mismatch.
    g.FrameCounter = 0;
    g.FadeLevel = 255;
    g.GameStarted = 1;
    g.Scene = SceneBoard;
}

bool InPlay(const GameState& g, int column, int row)
{
    const BoardBlock block = BlockOf(g.BoardCards);
    return column < block.Columns && row < block.Rows;
}

} // namespace glimmer
