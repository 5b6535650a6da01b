// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FakeText.h"

#include <algorithm>

namespace glimmer::testing {

void FakeText::font_load(int number, const std::string& family, int points, bool bold)
{
    Log.Record("font_load(" + std::to_string(number) + "," + family + "," + std::to_string(points) + "," +
               (bold ? "bold" : "normal") + ")");
    Fonts[number] = {points, bold};
}

void FakeText::NoteText(const std::string& text)
{
    TextsDrawn.push_back(text);
    TextColours.push_back(CurrentTextColour);
    TextLanguages.push_back(CurrentTextLanguage);
    TextPens.push_back(CurrentPen);
}

double FakeText::text_width(const std::string& text)
{
    const auto codePoints =
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    const auto font = Fonts.find(CurrentFont);
    const int points = font == Fonts.end() ? 10 : font->second.first;
    return static_cast<double>(codePoints) * points * 0.5 * CurrentScale;
}

} // namespace glimmer::testing
