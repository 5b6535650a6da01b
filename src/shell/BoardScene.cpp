// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/BoardScene.h"

#include "game/Board.h"
#include "menus/Panel.h"
#include "state/GameState.h"

#include <algorithm>

namespace glimmer {

std::vector<SceneItem> BoardItems(GameState& g)
{
    std::vector<SceneItem> items;
    for (int row = 0; row < BoardRows; ++row) {
        for (int column = 0; column < BoardColumns; ++column) {
            if (!InPlay(g, column, row)) {
                continue;
            }
            const BoardCell& cell = g.Board[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            const Area card{cell.X, cell.Y, g.CardSize, g.CardSize};
            items.push_back({{card}, {}, {}, card, column, row});
        }
    }
    return items;
}

std::int64_t BoardStartItem(const GameState& g)
{
    // A smaller board dealt since then ends sooner.
    return std::min(g.Focus.BoardCell, g.BoardCards - 1);
}

void RememberBoardCell(GameState& g, std::int64_t item)
{
    g.Focus.BoardCell = item;
}

void WellDoneClick(GameState& g, std::int64_t, std::int64_t)
{
    BackToMenu(g);
}

std::vector<SceneItem> WellDoneItems(GameState& g)
{
    return {{{{0, 0, g.ScreenWidth, g.ScreenHeight}}, {}, {}, {}, 0, 0}};
}

} // namespace glimmer
