// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/Credits.h"

#include "config/Version.h"
#include "i18n/Catalogue.h"

namespace glimmer {

// Builds the lines of the credits body from fixed names and catalogue texts, each with its
// vertical place in 1080p pixels, for CreditsBody to scale, centre and draw.
std::vector<CreditsLine> CreditsLines(const GameState& g)
{
    // The order carries meaning beyond the places: CreditsBody draws the first seven entries in
    // font 1 and the rest in font 2, by index. A line added or removed among the first seven
    // therefore needs that count changed too.
    return {
        {0, std::string("Glimmerdeck ") + GameVersion},
        {26, TextOf(g, "tCreditsCODEDESIGN")},
        {46, "The Glimmerdeck team"},
        {72, "Copyright \u00a9 2026 the Glimmerdeck team"},
        {92, "Quillfen"},
        {112, "Harrowlight Ltd."},
        {132, "quillfen.example/glimmerdeck"},
        {163, TextOf(g, "tCreditsSANTAHAND"), true},
        {179, TextOf(g, "tCreditsDRAWNBY", "Drawn with cairo and pango by the Glimmerdeck team, quillfen.example")},
        {198, TextOf(g, "tCreditsZELKTREE"), true},
        {214, TextOf(g, "tCreditsFONTBY", "Lato by \u0141ukasz Dziedzic (SIL Open Font License 1.1)")},
        {233, TextOf(g, "tCreditsMUSIC"), true},
        {249, TextOf(g, "tCreditsMUSICBY", "A traditional carol, arranged and synthesized by the Glimmerdeck team")},
        {268, TextOf(g, "tCreditsCARDSGFX"), true},
        {284,
         TextOf(g, "tCreditsEMOJIBY", "Noto Color Emoji by Google (SIL Open Font License 1.1) on our own card faces")},
    };
}

} // namespace glimmer
