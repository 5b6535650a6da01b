#pragma once
// The index of SDL's OpenGL render driver, or -1 (SDL's own choice) when it
// has none. Shared with the benchmark baseline so both draw the same way.

namespace glimmer {

int OpenGlDriverIndex();

} // namespace glimmer
