// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Replacing a file so that a failure or a crash part way never leaves a
// cut-off file behind: a new file beside the old one, synced, renamed over
// it, then the folder synced. Only when the folder refuses the new file but
// the file itself may be written is it written in place (truncated, written,
// synced), so the player's settings are not lost.

#include "platform/System.h"
#include "posix/PosixFiles.h"

#include <memory>
#include <string>

namespace glimmer {

// Makes the new file at once, so that a folder that cannot be written to
// fails here; null, with nothing changed on disk, when neither way is open.
std::unique_ptr<FileReplacement> StartDurableWrite(const std::string& path, WriteCall write);

} // namespace glimmer
