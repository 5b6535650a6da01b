// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text drawing that keeps what was drawn, with its colour, language and pen;
// every code point is half the font's points wide, times the text scale.

#include "platform/Text.h"
#include "support/FakeImages.h"
#include "support/FakeRecord.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace glimmer::testing {

class FakeText final : public TextFacility {
public:
    // Text is drawn only onto images these hold.
    FakeText(FakeRecord& record, const FakeImages& images) : Log(record), Images(images) {}

    std::map<int, std::pair<int, bool>> Fonts; // points, bold
    int CurrentFont = 0;
    std::vector<std::string> TextsDrawn;
    // The text colour, the language and the pen of each entry of TextsDrawn.
    std::vector<Colour> TextColours;
    std::vector<std::string> TextLanguages;
    std::vector<std::pair<double, double>> TextPens;
    Colour CurrentTextColour = 0;
    std::string CurrentTextLanguage;
    std::pair<double, double> CurrentPen;
    // The factor on every font's points (text_scale).
    double CurrentScale = 1.0;

    void font_load(int number, const std::string& family, int points, bool bold) override;
    bool text_begin(std::int64_t image) override { return Images.ByNumber.count(image) != 0; }
    void text_end() override {}
    void text_font(int number) override { CurrentFont = number; }
    void text_colour(Colour colour) override { CurrentTextColour = colour; }
    void text_language(const std::string& tag) override { CurrentTextLanguage = tag; }
    void text_scale(double scale) override { CurrentScale = scale; }
    void text_move_to(double x, double y) override { CurrentPen = {x, y}; }
    void text_draw(const std::string& text) override { NoteText(text); }
    void text_paragraph(const std::string& text, std::int64_t, std::int64_t, TextAlign) override { NoteText(text); }
    double text_width(const std::string& text) override;

private:
    // Keeps a drawn text with its colour, language and pen.
    void NoteText(const std::string& text);

    FakeRecord& Log;
    const FakeImages& Images;
};

} // namespace glimmer::testing
