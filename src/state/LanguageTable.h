// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The languages found in the language pack, in their one fixed order: a hash
// table of 512 buckets keyed by name, visited bucket by bucket, the newest
// record first within a bucket.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace glimmer {

struct LanguageRecord {
    std::string Name;
    std::string Code;
    std::string Version;
    std::string Date;
    std::string Author;
    std::string LangId;
    std::string Software;
};

// Bucket of a name: the 65599 hash over its UTF-16 code units, modulo 512.
std::uint32_t LanguageBucket(const std::string& utf8Name);

class LanguageHashTable {
public:
    static constexpr std::size_t BucketCount = 512;
    // The record with that name (exact comparison), made empty when new.
    LanguageRecord& FindOrCreate(const std::string& name);
    // Every record in iteration order.
    std::vector<const LanguageRecord*> InOrder() const;
    std::size_t Size() const;

private:
    // Newest record at the front of its bucket.
    std::array<std::vector<LanguageRecord>, BucketCount> buckets_{};
};

struct LanguageRow {
    std::string Code;
    std::string Name;
};

struct LanguageRowList {
    std::vector<LanguageRow> Rows;
    // Index of the current row; meaningless while Rows is empty.
    std::int64_t Cursor = 0;
};

} // namespace glimmer
