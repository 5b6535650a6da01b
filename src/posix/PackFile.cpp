// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/PackFile.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace glimmer {

namespace {

// The open file, shared by the pack and its copies, closed with the last.
struct Descriptor {
    explicit Descriptor(int fd) : Fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(Fd); }
    int Fd;
};

} // namespace

std::optional<BlockPack> OpenPackFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto file = std::make_shared<Descriptor>(fd);
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    auto readAt = [file](std::uint64_t offset, std::uint8_t* buffer, std::size_t size) -> std::size_t {
        std::size_t got = 0;
        while (got < size && offset + got <= static_cast<std::uint64_t>(INT64_MAX)) {
            const ssize_t n = ::pread(file->Fd, buffer + got, size - got, static_cast<off_t>(offset + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        return got;
    };
    return BlockPack::Open(readAt, static_cast<std::uint64_t>(info.st_size));
}

} // namespace glimmer
