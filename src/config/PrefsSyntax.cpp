// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "config/PrefsSyntax.h"

#include <limits>

namespace glimmer {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimLeft(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

std::string_view TrimRight(std::string_view s)
{
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Each ISO-8859-1 byte is the code point of the same number.
std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

PrefsNode ParseLine(std::string_view line)
{
    if (line.front() == ';') {
        line.remove_prefix(1);
        if (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        return {PrefsNodeKind::Comment, std::string(line), {}};
    }
    if (line.front() == '[') {
        line.remove_prefix(1);
        return {PrefsNodeKind::Group, std::string(line.substr(0, line.find(']'))), {}};
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return {PrefsNodeKind::Other, std::string(line), {}};
    return {PrefsNodeKind::Entry, std::string(TrimRight(line.substr(0, equals))),
            std::string(TrimRight(TrimLeft(line.substr(equals + 1))))};
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// C's isspace in the "C" locale, as strtol skips it.
bool IsCSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

PrefsDocument prefs_parse(std::string_view bytes)
{
    std::string text;
    if (bytes.size() > 2 && bytes.substr(0, 3) == ByteOrderMark)
        text = bytes.substr(3);
    else
        text = Latin1ToUtf8(bytes);

    PrefsDocument document;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view line = TrimLeft(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // Empty lines, blank-only lines and runs of line ends carry nothing.
        if (!line.empty())
            document.push_back(ParseLine(line));
    }
    return document;
}

std::string prefs_serialise(const PrefsDocument& document)
{
    std::string out(ByteOrderMark);
    out += '\n';
    for (const PrefsNode& node : document) {
        switch (node.Kind) {
        case PrefsNodeKind::Comment:
            out += "; " + node.Text;
            break;
        case PrefsNodeKind::Group:
            out += "[" + node.Text + "]";
            break;
        case PrefsNodeKind::Entry:
            out += node.Text + " = " + node.Value;
            break;
        case PrefsNodeKind::Other:
            out += node.Text;
            break;
        }
        out += '\n';
    }
    return out;
}

bool prefs_same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

std::int32_t prefs_parse_int(std::string_view text)
{
    while (!text.empty() && IsCSpace(text.front()))
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Work on the magnitude in 64 bits and stop growing it once it is past the
    // 32-bit range: the digits after that cannot bring it back.
    constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        if (magnitude <= Limit)
            magnitude = magnitude * 10 + (c - '0');
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace glimmer
