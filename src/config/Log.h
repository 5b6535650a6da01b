// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The log of one run, written when the game is started with "/LOG".

#include <cstdint>
#include <string>

namespace glimmer {

struct GameState;
struct LocalTime;

// Text of n TAB characters.
std::string LogTabs(int n);
// Appends one line while the log is on; does nothing otherwise.
void LogLine(GameState& g, const std::string& text);
// A label, two TABs and a value.
void LogField(GameState& g, const std::string& label, const std::string& value);
void LogField(GameState& g, const std::string& label, std::int64_t value);
// A label, two TABs and "OK" or "FAILED".
void LogOutcome(GameState& g, const std::string& label, bool ok);
// Creates (or truncates) the file and writes the title as its first line.
bool OpenLog(GameState& g, const std::string& path, const std::string& title);
// "%yyyy-%mm-%dd--%hh-%ii-%ss".
std::string FormatLogDate(const LocalTime& t);
// The switch, the file and the report down to the initial settings.
void SwitchLogOn(GameState& g);
// The rest of the initial settings section, whether or not the log is on.
void LogInitialSettings(GameState& g);
// The languages found, then the header of the start-up steps.
void LogAvailableLanguages(GameState& g);
// Closes the file; later lines are dropped.
void CloseLog(GameState& g);

} // namespace glimmer
