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

void ChooseStartLanguage(GameState& g)
{
    EnumerateLanguages(g, LanguagePackPath(g));
    LogAvailableLanguages(g);
    const auto& rows = g.LanguageRows.Rows;
    if (std::none_of(rows.begin(), rows.end(), [&g](const LanguageRow& row) { return row.Code == g.Language; })) {
        g.Language = DefaultLanguage;
    }
    LoadCurrentLanguage(g);
    g.LanguageIndex = IndexOfLanguage(g, g.Language);
}

} // namespace glimmer
