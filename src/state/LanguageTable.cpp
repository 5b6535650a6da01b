// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/LanguageTable.h"

#include <string_view>

namespace glimmer {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Decodes one code point at the front of text and drops its bytes. A byte
// that does not start a well-formed sequence (stray continuation, overlong
// form, surrogate, beyond U+10FFFF, cut short) becomes U+FFFD on its own, so
// a damaged name still hashes the same way every time.
char32_t TakeCodePoint(std::string_view& text)
{
    const auto b0 = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
        text.remove_prefix(1);
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2, cp = b0 & 0x1Fu, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, cp = b0 & 0x0Fu, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, cp = b0 & 0x07u, minimum = 0x10000;
    }
    bool valid = length != 0 && text.size() >= length;
    for (std::size_t i = 1; valid && i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        valid = IsContinuation(b);
        cp = cp << 6 | (b & 0x3Fu);
    }
    valid = valid && cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    text.remove_prefix(valid ? length : 1);
    return valid ? cp : Replacement;
}

} // namespace

std::uint32_t LanguageBucket(const std::string& utf8Name)
{
    // Wrapping 32-bit arithmetic, done unsigned; each UTF-16 unit enters as a
    // signed 16-bit number, so units from 0x8000 up add a negative amount.
    std::uint32_t h = 0;
    const auto add = [&h](char32_t unit) {
        const auto signedUnit = static_cast<std::int16_t>(static_cast<std::uint16_t>(unit));
        h = h * 65599u + static_cast<std::uint32_t>(std::int32_t{signedUnit});
    };
    std::string_view rest = utf8Name;
    while (!rest.empty()) {
        const char32_t cp = TakeCodePoint(rest);
        if (cp >= 0x10000) {
            add(0xD800 + ((cp - 0x10000) >> 10));
            add(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            add(cp);
        }
    }
    return h % static_cast<std::uint32_t>(LanguageHashTable::BucketCount);
}

LanguageRecord& LanguageHashTable::FindOrCreate(const std::string& name)
{
    std::vector<LanguageRecord>& bucket = buckets_[LanguageBucket(name)];
    for (LanguageRecord& record : bucket) {
        if (record.Name == name)
            return record;
    }
    LanguageRecord fresh;
    fresh.Name = name;
    return *bucket.insert(bucket.begin(), std::move(fresh));
}

std::vector<const LanguageRecord*> LanguageHashTable::InOrder() const
{
    std::vector<const LanguageRecord*> order;
    for (const std::vector<LanguageRecord>& bucket : buckets_) {
        for (const LanguageRecord& record : bucket)
            order.push_back(&record);
    }
    return order;
}

std::size_t LanguageHashTable::Size() const
{
    std::size_t size = 0;
    for (const std::vector<LanguageRecord>& bucket : buckets_)
        size += bucket.size();
    return size;
}

} // namespace glimmer
