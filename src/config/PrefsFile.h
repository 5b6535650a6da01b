// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reader and writer of one file in the preference file syntax at a time. The
// file is parsed whole on opening and written whole on closing, and the write
// is atomic: a new file beside the old one, synced, then renamed over it, so a
// failure or a crash part way never leaves a cut-off file behind. Only when the
// folder refuses the new file but the file itself may be written is it written
// in place (truncated, written, synced), so the settings are not lost.

#include "config/PrefsSyntax.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace glimmer {

struct PrefsFile {
    PrefsFile() = default;
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;
    // Releases without writing: dropping the object is not a request to save.
    ~PrefsFile();

    PrefsDocument Nodes;
    // The selected group; none selects the entries above the first header.
    std::optional<std::string> Group;
    // Where the next comment goes: just after the node added or selected last.
    std::size_t CommentAt = 0;
    bool Changed = false;
    bool Created = false;
    bool Writable = false;
    bool IsOpen = false;
    std::string Path;
    // The new file that prefs_create made beside the target, kept until close.
    int TempFd = -1;
    std::string TempPath;
};

// Opens for reading and writing, or failing that for reading only, and parses
// the whole file. False when it cannot be opened or is not a regular file.
bool prefs_open(PrefsFile& file, const std::string& path);

// Starts an empty file that replaces the one at path on closing. False, with
// nothing changed on disk, when the file could not be created there and is
// not a writable file in a folder that refuses new files.
bool prefs_create(PrefsFile& file, const std::string& path);

// Writes the file if it was created or written to since opening, then releases
// it. A failed write leaves the old file as it was.
void prefs_close(PrefsFile& file);

// Selects a group by name; reads in a group that is not there find nothing and
// the first write adds its header at the end of the file.
void prefs_select_group(PrefsFile& file, const std::string& name);

// The value of the first entry with that key in the selected group, else fallback.
std::string prefs_read_string(PrefsFile& file, const std::string& key, const std::string& fallback);

// The value read as a decimal integer (see prefs_parse_int); fallback only when
// the key is missing.
std::int64_t prefs_read_int(PrefsFile& file, const std::string& key, std::int64_t fallback);

// Replaces the value of the entry in the selected group, or adds the entry at
// the end of that group.
void prefs_write_string(PrefsFile& file, const std::string& key, const std::string& value);

// As prefs_write_string with the value in plain decimal.
void prefs_write_int(PrefsFile& file, const std::string& key, std::int64_t value);

// Adds a comment just after the node added or selected last.
void prefs_write_comment(PrefsFile& file, const std::string& text);

// Every entry under a group header, in file order, as visit(key, value).
void prefs_each_entry(PrefsFile& file,
                      const std::function<void(const std::string&, const std::string&)>& visit);

// Test seam: the call that writes the new file's bytes, ::write unless a test
// swaps it to fail part way. Passing nullptr puts ::write back.
using PrefsWriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
void prefs_set_write_call(PrefsWriteCall call);

} // namespace glimmer
