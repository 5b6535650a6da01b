// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whole files on Linux: read at once, replaced durably, or written as things
// happen. Every byte goes out through one write call, which a test fake can
// make fail like a full disk.

#include "platform/System.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace glimmer {

using WriteCall = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

// Writes every byte, going on after short writes and interruptions.
bool WriteAll(const WriteCall& write, int fd, std::string_view bytes);

class PosixFiles {
public:
    explicit PosixFiles(WriteCall write = ::write);

    std::optional<FileContents> read_file(const std::string& path);
    std::unique_ptr<FileReplacement> replace_file(const std::string& path);
    std::unique_ptr<FileStream> create_file(const std::string& path);

private:
    WriteCall Write;
};

} // namespace glimmer
