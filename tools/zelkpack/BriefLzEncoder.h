// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// BriefLZ encoder for the blocks of the data pack. Ratio matters more than
// speed here: the build runs it once, the game decodes many times.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace glimmer {

// One block holding size bytes of data (below 2 GiB; the pack writer cuts
// entries into 1 MiB blocks). The stream ends exactly at the last
// byte the decoder reads, so blocks can lie back to back.
std::vector<std::uint8_t> BriefLzEncode(const std::uint8_t* data, std::size_t size);

} // namespace glimmer
