// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The version the game shows comes from the project's one version: the window
// title, the credits and the log's report follow it, so a release changes
// CMakeLists.txt alone.

#include "config/Version.h"
#include "presentation/Credits.h"
#include "support/GameFixture.h"

#include <algorithm>

namespace glimmer::testing {
namespace {

using VersionTest = GameFixture;

TEST_F(VersionTest, TitleCreditsAndLogShowTheProjectVersion)
{
    const std::string version = GLIMMER_PROJECT_VERSION;
    EXPECT_EQ(std::string(GameVersion), version);
    UseWindowedDisplay();
    StartToLoop({"/LOG"});

    const std::string opened =
        "window_open(1280x720,Glimmerdeck " + version + " - Harrowlight (quillfen.example/glimmerdeck),framed)";
    EXPECT_NE(std::find(fake_.Calls.begin(), fake_.Calls.end(), opened), fake_.Calls.end());
    EXPECT_EQ(CreditsLines(*g_).front().Text, "Glimmerdeck " + version);
    const auto lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Version:\t\t" + version), lines.end());
}

} // namespace
} // namespace glimmer::testing
