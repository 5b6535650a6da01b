// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/PosixFiles.h"

#include "posix/DurableWrite.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace glimmer {

namespace {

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

class DescriptorStream final : public FileStream {
public:
    DescriptorStream(int fd, WriteCall write) : Fd(fd), Write(std::move(write)) {}
    DescriptorStream(const DescriptorStream&) = delete;
    DescriptorStream& operator=(const DescriptorStream&) = delete;
    ~DescriptorStream() override { ::close(Fd); }

    bool write(std::string_view bytes) override { return WriteAll(Write, Fd, bytes); }

private:
    int Fd;
    WriteCall Write;
};

} // namespace

bool WriteAll(const WriteCall& write, int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

PosixFiles::PosixFiles(WriteCall write) : Write(std::move(write)) {}

std::optional<FileContents> PosixFiles::read_file(const std::string& path)
{
    // Non-blocking so that a FIFO in the file's place cannot hang the open.
    FileContents contents;
    contents.Writable = true;
    int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        contents.Writable = false;
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAll(fd, contents.Bytes);
    ::close(fd);
    if (!read)
        return std::nullopt;
    return contents;
}

std::unique_ptr<FileReplacement> PosixFiles::replace_file(const std::string& path)
{
    return StartDurableWrite(path, Write);
}

std::unique_ptr<FileStream> PosixFiles::create_file(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    return std::make_unique<DescriptorStream>(fd, Write);
}

} // namespace glimmer
