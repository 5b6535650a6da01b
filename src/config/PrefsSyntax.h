// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preference file syntax on its own: bytes to nodes and back, with no file
// access, so it can be tested and fuzzed alone. The preferences file and the
// language files both use it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glimmer {

enum class PrefsNodeKind {
    Comment,
    Group,
    Entry,
    // A line that is neither a comment, a header nor an entry (it has no "=").
    // It is never read, but kept in its place and written back as it was, so
    // that a hand edit the game does not understand is not silently dropped.
    Other,
};

// One line of the file. Comment: Text. Group: Text is the name. Entry: Text is
// the key, Value the value. Other: Text is the line without its leading blanks.
struct PrefsNode {
    PrefsNodeKind Kind = PrefsNodeKind::Entry;
    std::string Text;
    std::string Value;
    bool operator==(const PrefsNode&) const = default;
};

using PrefsDocument = std::vector<PrefsNode>;

// Parses a whole file. With the UTF-8 byte order mark the rest is taken as
// UTF-8 (bytes kept as they are, even when not valid UTF-8); without it every
// byte is an ISO-8859-1 character and is converted, so the nodes hold UTF-8.
PrefsDocument prefs_parse(std::string_view bytes);

// The file as the writer stores it: the byte order mark on a line of its own,
// then one line per node, each ending in LF.
std::string prefs_serialise(const PrefsDocument& document);

// Group names and keys compare without regard to the case of ASCII letters.
bool prefs_same_name(std::string_view a, std::string_view b);

// Reads a value as C does a decimal number: optional blanks and sign, then the
// longest run of digits; anything after is ignored, no digits gives 0. Values
// beyond the 32-bit range saturate to its ends.
std::int32_t prefs_parse_int(std::string_view text);

} // namespace glimmer
