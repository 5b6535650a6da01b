// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes parse; what the writer makes of them parses back to the same nodes,
// and writing those again gives the same bytes.

#include "config/PrefsSyntax.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace glimmer;
    const PrefsDocument first = prefs_parse({reinterpret_cast<const char*>(data), size});
    const std::string written = prefs_serialise(first);
    const PrefsDocument again = prefs_parse(written);
    if (again != first || prefs_serialise(again) != written)
        std::abort();
    // Every value through the integer reader too, for the sanitizers to watch.
    for (const PrefsNode& node : first)
        prefs_parse_int(node.Value);
    return 0;
}
