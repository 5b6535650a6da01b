// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fresh folder of the test's own under the temporary directory, removed with
// everything in it at the end of the scope.

#include <string>

namespace glimmer::testing {

class TempDir {
public:
    // The folder's name starts with prefix. Throws when it cannot be made, so
    // no test runs on in a folder that is not there.
    explicit TempDir(const std::string& prefix = "glimmer");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    // A path in the folder; File("") is the folder with a slash.
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace glimmer::testing
