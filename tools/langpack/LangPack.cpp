// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LangPack.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace langpack {
namespace {

// 2000-01-01 00:00:00 UTC: every entry carries this time, whatever the file's own.
constexpr std::time_t FixedTime = 946684800;
// Used both for the entries in the archive and for the pack file itself.
constexpr int FixedPermissions = 0644;

struct Member {
    std::string name;
    std::string bytes;
};

// Reads the whole file into memory, and fails unless the stream holds exactly the size asked for
// beforehand, so a file that shrinks or grows meanwhile is refused. An empty file passes.
bool ReadMember(const std::string& path, Member& member, std::string& error)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": not a regular file";
        return false;
    }
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    // On error file_size returns the largest uintmax_t, which must not reach resize.
    if (!ec) {
        member.bytes.resize(size);
        in.read(member.bytes.data(), static_cast<std::streamsize>(size));
    }
    if (ec || !in || in.peek() != std::ifstream::traits_type::eof()) {
        error = path + ": cannot be read";
        return false;
    }
    member.name = std::filesystem::path(path).filename().string();
    return true;
}

bool ReadMembers(const std::vector<std::string>& files, std::vector<Member>& members, std::string& error)
{
    for (const std::string& path : files) {
        Member member;
        if (!ReadMember(path, member, error))
            return false;
        members.push_back(std::move(member));
    }
    // Sorting makes the archive independent of the argument order and brings equal names together
    // for the check below.
    std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.name < b.name; });
    // Directories are dropped from the names, so a/en.txt and b/en.txt would collide as en.txt.
    auto twin = std::adjacent_find(members.begin(), members.end(),
                                   [](const Member& a, const Member& b) { return a.name == b.name; });
    if (twin != members.end()) {
        error = "two files named " + twin->name;
        return false;
    }
    return true;
}

// Anything but ARCHIVE_OK counts as failure, warnings included, and so does a short write of the
// data.
bool WriteMember(archive* zip, const Member& member, std::string& error)
{
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, member.name.c_str());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, FixedPermissions);
    archive_entry_set_size(entry, static_cast<la_int64_t>(member.bytes.size()));
    archive_entry_set_mtime(entry, FixedTime, 0);
    // Fixed owner ids keep the building user out of the bytes.
    archive_entry_set_uid(entry, 0);
    archive_entry_set_gid(entry, 0);
    bool ok = archive_write_header(zip, entry) == ARCHIVE_OK;
    if (ok && !member.bytes.empty())
        ok = archive_write_data(zip, member.bytes.data(), member.bytes.size()) ==
             static_cast<la_ssize_t>(member.bytes.size());
    if (!ok)
        error = member.name + ": " + archive_error_string(zip);
    archive_entry_free(entry);
    return ok;
}

bool WriteZip(int fd, const std::vector<Member>& members, std::string& error)
{
    archive* zip = archive_write_new();
    // The chain stops at the first failing call, so the error string read below belongs to that
    // call. One byte in the last block means no padding at the end.
    bool ok = archive_write_set_format_zip(zip) == ARCHIVE_OK &&
              archive_write_zip_set_compression_deflate(zip) == ARCHIVE_OK &&
              archive_write_set_bytes_in_last_block(zip, 1) == ARCHIVE_OK &&
              archive_write_open_fd(zip, fd) == ARCHIVE_OK;
    if (!ok)
        error = std::string("cannot start the archive: ") + archive_error_string(zip);
    for (const Member& member : members) {
        if (!ok)
            break;
        ok = WriteMember(zip, member, error);
    }
    // Closing writes the ZIP central directory, so an archive is not whole until this succeeds.
    if (ok && archive_write_close(zip) != ARCHIVE_OK) {
        error = std::string("cannot finish the archive: ") + archive_error_string(zip);
        ok = false;
    }
    // Frees the writer on every path but leaves fd open, which WriteLanguagePack still needs for
    // fsync and close.
    archive_write_free(zip);
    return ok;
}

} // namespace

// Inputs are read and checked before any file is created, so a bad input leaves nothing to clean
// up.
bool WriteLanguagePack(const std::string& outPath, const std::vector<std::string>& files, std::string& error)
{
    std::vector<Member> members;
    if (!ReadMembers(files, members, error))
        return false;

    // The ZIP time fields are written in local time: pin the zone so the bytes
    // do not depend on where the build runs.
    setenv("TZ", "UTC0", 1);
    // Makes the C library take up the new zone. The change is process-wide and stays after the
    // return.
    tzset();

    // The temporary name extends outPath, so both lie in the same directory and the rename never
    // crosses file systems.
    std::string tempPath = outPath + ".tmp-XXXXXX";
    int fd = mkstemp(tempPath.data());
    if (fd < 0) {
        error = tempPath + ": " + std::strerror(errno);
        return false;
    }
    // mkstemp creates the file for its owner alone; without this the finished pack would keep
    // those permissions.
    bool ok = fchmod(fd, FixedPermissions) == 0;
    if (!ok)
        error = tempPath + ": " + std::strerror(errno);
    ok = ok && WriteZip(fd, members, error);
    // The data is forced to disk before the rename, so a crash should not leave outPath naming a
    // half-written file.
    if (ok && fsync(fd) != 0) {
        error = tempPath + ": " + std::strerror(errno);
        ok = false;
    }
    // The descriptor is closed even after a failure, but an earlier error message is kept.
    if (close(fd) != 0 && ok) {
        error = tempPath + ": " + std::strerror(errno);
        ok = false;
    }
    // Replaces an existing pack in one step, so readers see either the old file or the new one.
    if (ok && std::rename(tempPath.c_str(), outPath.c_str()) != 0) {
        error = outPath + ": " + std::strerror(errno);
        ok = false;
    }
    if (!ok)
        std::remove(tempPath.c_str());
    return ok;
}

} // namespace langpack
