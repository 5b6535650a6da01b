// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PackFiles.h"

#include "support/Files.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstdint>

namespace glimmer::testing {

bool WriteZip(const std::string& path, const PackEntries& entries)
{
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    bool whole = archive_write_open_filename(a, path.c_str()) == ARCHIVE_OK;
    for (const auto& [name, bytes] : entries) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, name.c_str());
        const bool folder = !name.empty() && name.back() == '/';
        archive_entry_set_filetype(e, folder ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(e, folder ? 0755 : 0644);
        archive_entry_set_size(e, folder ? 0 : static_cast<la_int64_t>(bytes.size()));
        whole = archive_write_header(a, e) == ARCHIVE_OK && whole;
        if (!folder) {
            whole = archive_write_data(a, bytes.data(), bytes.size()) == static_cast<la_ssize_t>(bytes.size()) && whole;
        }
        archive_entry_free(e);
    }
    whole = archive_write_close(a) == ARCHIVE_OK && whole;
    archive_write_free(a);
    return whole;
}

bool WriteStoredPack(const std::string& path, const PackEntries& entries)
{
    std::string bytes = "2zlp";
    const auto put = [&bytes](std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    for (const auto& [name, data] : entries) {
        put(data.size(), 8);
        put(data.size(), 8);
        put(name.size(), 2);
        bytes += name + data;
    }
    return WriteFile(path, bytes);
}

} // namespace glimmer::testing
