#include "i18n/StartLanguage.h"

#include "config/Log.h"
#include "i18n/Catalogue.h"
#include "i18n/LanguagePack.h"
#include "presentation/TextSprites.h"
#include "shell/GameState.h"

#include <algorithm>

namespace glimmer {

namespace {

constexpr const char* DefaultLanguage = "en_GB";

void LoadAndLog(GameState& g)
{
    const bool loaded = LoadLanguage(g, LanguagePackPath(g), g.Language);
    LogOutcome(g, "Load language (" + g.Language + "):", loaded);
}

} // namespace

void FallBackToSystemLanguage(GameState& g)
{
    if (!g.Language.empty()) {
        return;
    }
    g.Language = SystemLanguage(g);
    if (g.Language.empty()) {
        g.Language = DefaultLanguage;
    }
}

void ChooseStartLanguage(GameState& g)
{
    EnumerateLanguages(g, LanguagePackPath(g));
    LogAvailableLanguages(g);
    const auto& rows = g.LanguageRows.Rows;
    if (std::none_of(rows.begin(), rows.end(), [&g](const LanguageRow& row) { return row.Code == g.Language; })) {
        g.Language = DefaultLanguage;
    }
    LoadAndLog(g);
    g.LanguageIndex = IndexOfLanguage(g, g.Language);
}

void ApplyLanguageChange(GameState& g, const std::string& code)
{
    if (code == g.Language) {
        return;
    }
    g.Language = code;
    LoadAndLog(g);
    RenderLabelSprites(g);
}

} // namespace glimmer
