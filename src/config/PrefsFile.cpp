// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "config/PrefsFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimmer {

namespace {

PrefsWriteCall g_writeCall = ::write;

bool ReadAll(int fd, std::string& out)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = g_writeCall(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// A symlinked preferences file (kept with the user's dotfiles, say) stays a
// link: the new file replaces the file the link points to, not the link.
std::string ResolveTarget(const std::string& path)
{
    char resolved[PATH_MAX];
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) &&
        ::realpath(path.c_str(), resolved) != nullptr)
        return resolved;
    return path;
}

// Renaming over a file needs only a writable directory, so a file the user
// made read-only (or something that is not a file at all) would be replaced
// anyway. Check it ourselves and leave such a target alone.
bool TargetMayBeReplaced(const std::string& target)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode) && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

// A new file beside the target, under a name nobody else uses, created
// exclusively so an existing file or link of that name is never followed.
bool CreateTempBeside(const std::string& target, int& fd, std::string& tempPath)
{
    static unsigned counter = 0;
    const std::size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = dir + "." + base + ".new-" + std::to_string(::getpid()) + "-" +
                   std::to_string(++counter);
        fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    tempPath.clear();
    return false;
}

// Makes the rename itself durable; a failure here no longer endangers the data.
void SyncDirectoryOf(const std::string& target)
{
    const std::size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes the bytes to the new file, syncs it and renames it over the target.
// Consumes the descriptor. On failure the new file is removed by the caller
// and the target is never touched.
bool Commit(int fd, const std::string& tempPath, const std::string& target, std::string_view bytes)
{
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    bool ok = TargetMayBeReplaced(target) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Keep the permissions of the file being replaced.
    if (ok && replacing)
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tempPath.c_str(), target.c_str()) == 0;
    if (ok)
        SyncDirectoryOf(target);
    return ok;
}

// A folder that refuses new names (a shared, read-only game folder) may still
// hold a preferences file everyone can write. Only this refusal lets a save go
// in place; a full disk or a lack of descriptors must not cost the old file.
bool FolderRefusesNewFiles(int error)
{
    return error == EACCES || error == EPERM;
}

// The file the in-place write may overwrite: an existing, writable, regular one.
bool TargetWritableInPlace(const std::string& target)
{
    struct stat st {};
    return ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

// The second choice, when no new file can be made beside the target: a crash
// part way may cut the file short, but the player's settings are not lost.
bool WriteInPlace(const std::string& target, std::string_view bytes)
{
    // Non-blocking so that a FIFO swapped in meanwhile cannot hang the write.
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) == 0 &&
              WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

void Release(PrefsFile& file)
{
    if (file.TempFd >= 0)
        ::close(file.TempFd);
    if (!file.TempPath.empty())
        ::unlink(file.TempPath.c_str());
    file.Nodes.clear();
    file.Group.reset();
    file.CommentAt = 0;
    file.Changed = false;
    file.Created = false;
    file.Writable = false;
    file.IsOpen = false;
    file.Path.clear();
    file.TempFd = -1;
    file.TempPath.clear();
}

// A line end inside a written text would start a new line of its own when the
// file is read back (a value turning into a header, say); write a space.
std::string OneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

// Where the selected group lies: its first header, the first entry with the
// key, and the position just after its last node (where a new entry goes).
// A name may head several sections; together they make up the group.
struct GroupScan {
    std::optional<std::size_t> Header;
    std::optional<std::size_t> Entry;
    std::optional<std::size_t> End;
};

GroupScan ScanGroup(const PrefsFile& file, const std::string& key)
{
    GroupScan scan;
    bool inGroup = !file.Group.has_value();
    if (inGroup)
        scan.End = 0;
    for (std::size_t i = 0; i < file.Nodes.size(); ++i) {
        const PrefsNode& node = file.Nodes[i];
        if (node.Kind == PrefsNodeKind::Group) {
            inGroup = file.Group && prefs_same_name(node.Text, *file.Group);
            if (inGroup && !scan.Header)
                scan.Header = i;
        } else if (inGroup && node.Kind == PrefsNodeKind::Entry && !scan.Entry &&
                   prefs_same_name(node.Text, key)) {
            scan.Entry = i;
        }
        if (inGroup)
            scan.End = i + 1;
    }
    return scan;
}

void Insert(PrefsFile& file, std::size_t at, PrefsNode node)
{
    file.Nodes.insert(file.Nodes.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
    file.CommentAt = at + 1;
    file.Changed = true;
}

} // namespace

PrefsFile::~PrefsFile()
{
    Release(*this);
}

bool prefs_open(PrefsFile& file, const std::string& path)
{
    prefs_close(file);
    // Non-blocking so that a FIFO in the file's place cannot hang the open.
    bool writable = true;
    int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        writable = false;
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    if (fd < 0)
        return false;
    struct stat st {};
    std::string bytes;
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAll(fd, bytes);
    ::close(fd);
    if (!read)
        return false;
    file.Nodes = prefs_parse(bytes);
    file.CommentAt = file.Nodes.size();
    file.Writable = writable;
    file.IsOpen = true;
    file.Path = path;
    return true;
}

bool prefs_create(PrefsFile& file, const std::string& path)
{
    prefs_close(file);
    // Make the new file now, so that a folder we cannot write to fails here,
    // and keep it until closing, when it receives the bytes.
    const std::string target = ResolveTarget(path);
    if (!TargetMayBeReplaced(target))
        return false;
    if (!CreateTempBeside(target, file.TempFd, file.TempPath) &&
        !(FolderRefusesNewFiles(errno) && TargetWritableInPlace(target)))
        return false;
    file.Created = true;
    file.Writable = true;
    file.IsOpen = true;
    file.Path = path;
    return true;
}

void prefs_close(PrefsFile& file)
{
    if (file.IsOpen && file.Writable && (file.Created || file.Changed)) {
        const std::string target = ResolveTarget(file.Path);
        if (file.TempFd >= 0 || CreateTempBeside(target, file.TempFd, file.TempPath)) {
            const int fd = file.TempFd;
            file.TempFd = -1;
            if (Commit(fd, file.TempPath, target, prefs_serialise(file.Nodes)))
                file.TempPath.clear();
        } else if (FolderRefusesNewFiles(errno) && TargetWritableInPlace(target)) {
            WriteInPlace(target, prefs_serialise(file.Nodes));
        }
    }
    Release(file);
}

void prefs_select_group(PrefsFile& file, const std::string& name)
{
    file.Group = name;
    const GroupScan scan = ScanGroup(file, {});
    if (scan.Header)
        file.CommentAt = *scan.Header + 1;
}

std::string prefs_read_string(PrefsFile& file, const std::string& key, const std::string& fallback)
{
    const GroupScan scan = ScanGroup(file, key);
    return scan.Entry ? file.Nodes[*scan.Entry].Value : fallback;
}

std::int64_t prefs_read_int(PrefsFile& file, const std::string& key, std::int64_t fallback)
{
    const GroupScan scan = ScanGroup(file, key);
    return scan.Entry ? prefs_parse_int(file.Nodes[*scan.Entry].Value) : fallback;
}

void prefs_write_string(PrefsFile& file, const std::string& key, const std::string& value)
{
    GroupScan scan = ScanGroup(file, key);
    if (scan.Entry) {
        file.Nodes[*scan.Entry].Value = OneLine(value);
        file.Changed = true;
        return;
    }
    if (!scan.End) {
        Insert(file, file.Nodes.size(), {PrefsNodeKind::Group, OneLine(*file.Group), {}});
        scan.End = file.Nodes.size();
    }
    Insert(file, *scan.End, {PrefsNodeKind::Entry, OneLine(key), OneLine(value)});
}

void prefs_write_int(PrefsFile& file, const std::string& key, std::int64_t value)
{
    prefs_write_string(file, key, std::to_string(value));
}

void prefs_write_comment(PrefsFile& file, const std::string& text)
{
    Insert(file, file.CommentAt, {PrefsNodeKind::Comment, OneLine(text), {}});
}

void prefs_each_entry(PrefsFile& file,
                      const std::function<void(const std::string&, const std::string&)>& visit)
{
    bool underHeader = false;
    for (const PrefsNode& node : file.Nodes) {
        if (node.Kind == PrefsNodeKind::Group)
            underHeader = true;
        else if (underHeader && node.Kind == PrefsNodeKind::Entry)
            visit(node.Text, node.Value);
    }
}

void prefs_set_write_call(PrefsWriteCall call)
{
    g_writeCall = call != nullptr ? call : ::write;
}

} // namespace glimmer
