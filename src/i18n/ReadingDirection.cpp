// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "i18n/ReadingDirection.h"

#include "i18n/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

namespace glimmer {

namespace {

// Languages written in the Arabic, Hebrew, Syriac and Thaana scripts, by their primary subtag.
constexpr std::string_view RightToLeftLanguages[] = {"ar", "arc", "ckb", "dv", "fa", "he", "iw",
                                                     "ps", "sd",  "syr", "ug", "ur", "yi"};

} // namespace

bool RightToLeftTag(const std::string& tag)
{
    std::string primary = tag.substr(0, tag.find_first_of("-_"));
    std::transform(primary.begin(), primary.end(), primary.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(std::begin(RightToLeftLanguages), std::end(RightToLeftLanguages), primary) !=
           std::end(RightToLeftLanguages);
}

const std::string& TextLanguage(const GameState& g)
{
    return TextOf(g, "tLangFileLANGID");
}

bool ReadsRightToLeft(const GameState& g)
{
    return RightToLeftTag(TextLanguage(g));
}

} // namespace glimmer
