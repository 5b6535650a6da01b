// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/DurableWrite.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimmer {

namespace {

// A symlinked preferences file (kept with the user's dotfiles, say) stays a
// link: the new file replaces the file the link points to, not the link.
std::string ResolveTarget(const std::string& path)
{
    char resolved[PATH_MAX];
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::realpath(path.c_str(), resolved) != nullptr)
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
        tempPath = dir + "." + base + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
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

class DurableWrite final : public FileReplacement {
public:
    DurableWrite(std::string target, WriteCall write) : Target(std::move(target)), Write(std::move(write)) {}

    DurableWrite(const DurableWrite&) = delete;
    DurableWrite& operator=(const DurableWrite&) = delete;

    // A new file that never received its bytes is removed again.
    ~DurableWrite() override
    {
        if (TempFd >= 0)
            ::close(TempFd);
        if (!TempPath.empty())
            ::unlink(TempPath.c_str());
    }

    // Makes the new file; false when the folder refused it (errno tells why).
    bool MakeTempFile() { return CreateTempBeside(Target, TempFd, TempPath); }

    bool commit(std::string_view bytes) override
    {
        if (TempFd < 0 && !MakeTempFile()) {
            return FolderRefusesNewFiles(errno) && TargetWritableInPlace(Target) && WriteInPlace(bytes);
        }
        const int fd = TempFd;
        TempFd = -1;
        if (!Commit(fd, bytes))
            return false;
        TempPath.clear();
        return true;
    }

private:
    // Writes the bytes to the new file, syncs it and renames it over the
    // target. Consumes the descriptor. On failure the new file is removed when
    // this object goes, and the target is never touched.
    bool Commit(int fd, std::string_view bytes)
    {
        struct stat old {};
        const bool replacing = ::stat(Target.c_str(), &old) == 0;
        bool ok = TargetMayBeReplaced(Target) && WriteAll(Write, fd, bytes) && ::fsync(fd) == 0;
        // Keep the permissions of the file being replaced.
        if (ok && replacing)
            ok = ::fchmod(fd, old.st_mode & 07777) == 0;
        ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(TempPath.c_str(), Target.c_str()) == 0;
        if (ok)
            SyncDirectoryOf(Target);
        return ok;
    }

    // The second choice, when no new file can be made beside the target: a
    // crash part way may cut the file short, but the settings are not lost.
    bool WriteInPlace(std::string_view bytes)
    {
        // Non-blocking so that a FIFO swapped in meanwhile cannot hang the write.
        const int fd = ::open(Target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat st {};
        bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) == 0 &&
                  WriteAll(Write, fd, bytes) && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        return ok;
    }

    std::string Target;
    WriteCall Write;
    int TempFd = -1;
    std::string TempPath;
};

} // namespace

std::unique_ptr<FileReplacement> StartDurableWrite(const std::string& path, WriteCall write)
{
    const std::string target = ResolveTarget(path);
    if (!TargetMayBeReplaced(target))
        return nullptr;
    auto replacement = std::make_unique<DurableWrite>(target, std::move(write));
    if (!replacement->MakeTempFile() && !(FolderRefusesNewFiles(errno) && TargetWritableInPlace(target)))
        return nullptr;
    return replacement;
}

} // namespace glimmer
