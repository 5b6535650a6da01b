// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files, environment, clock, chance, sleep and machine facts on Linux. Needs
// no SDL, so the real platform and the test fake share it.

#include "platform/System.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace glimmer {

class PosixSystem {
public:
    // Target of a symbolic link, read whole however long; empty on failure.
    std::string read_link(const std::string& path);
    // Value of an environment variable; nullopt when it is not set.
    std::optional<std::string> environment(const std::string& name);
    bool path_exists(const std::string& path);
    bool is_directory(const std::string& path);
    // Size in bytes of a regular file, -1 when there is none.
    std::int64_t file_size(const std::string& path);
    bool make_directory(const std::string& path, unsigned mode);
    bool delete_file(const std::string& path);
    // Names in a directory matching a shell pattern, sorted, hidden names only
    // by a pattern starting with a dot; nullopt when it cannot be listed.
    std::optional<std::vector<std::string>> list_directory(const std::string& path, const std::string& pattern);
    LocalTime local_time();
    // Integer drawn uniformly from low to high, both included. The generator is
    // seeded from the clock at first use, or from GLIMMERDECK_SEED when that
    // holds an integer, so a test can replay a deal.
    std::int64_t random(std::int64_t low, std::int64_t high);
    void sleep_ms(int milliseconds);
    // From now on SIGTERM, SIGINT and SIGHUP only raise a flag, so that the
    // game can end as a quit does and save the player's settings.
    void watch_termination();
    bool termination_requested();
    // Everything but Monitors, which needs the window toolkit.
    MachineFacts machine_facts();

private:
    std::optional<std::mt19937_64> Generator;
};

// The processor's brand string, at most 48 characters, leading blanks removed;
// empty when it cannot be read.
std::string CpuBrand();

} // namespace glimmer
