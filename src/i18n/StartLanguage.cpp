// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "i18n/StartLanguage.h"

#include "config/Log.h"
#include "config/Preferences.h"
#include "i18n/Catalogue.h"
#include "i18n/LanguagePack.h"
#include "state/GameState.h"

#include <algorithm>

namespace glimmer {

void LoadCurrentLanguage(GameState& g)
{
    const bool loaded = LoadLanguage(g, LanguagePackPath(g), g.Language);
    LogOutcome(g, "Load language (" + g.Language + "):", loaded);
}

namespace {

// "de" of "de_AT", and of a bare "de".
std::string LanguagePart(const std::string& code)
{
    return code.substr(0, code.find('_'));
}

// A player in Vienna gets German, not English, when the pack has German of
// another country: the first listed code of the same language.
void TakeTheSameLanguageOfAnotherCountry(GameState& g)
{
    const auto& rows = g.LanguageRows.Rows;
    const std::string part = LanguagePart(g.Language);
    const auto same = std::find_if(rows.begin(), rows.end(),
                                   [&part](const LanguageRow& row) { return LanguagePart(row.Code) == part; });
    if (same != rows.end()) {
        g.Language = same->Code;
    }
}

} // namespace

void ChooseStartLanguage(GameState& g)
{
    EnumerateLanguages(g, LanguagePackPath(g));
    LogAvailableLanguages(g);
    const auto& rows = g.LanguageRows.Rows;
    const auto listed = [&g, &rows] {
        return std::any_of(rows.begin(), rows.end(), [&g](const LanguageRow& row) { return row.Code == g.Language; });
    };
    if (!listed() && g.LanguageFromSystem) {
        TakeTheSameLanguageOfAnotherCountry(g);
    }
    if (!listed()) {
        g.Language = DefaultLanguage;
    }
    LoadCurrentLanguage(g);
    g.LanguageIndex = IndexOfLanguage(g, g.Language);
}

} // namespace glimmer
