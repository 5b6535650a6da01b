// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Tells a black veil that fades in or out, frame after frame, from one that
// comes once and stands: only a fade is worth drawing straight to the back
// buffer while the kept frame waits.

namespace glimmer {

class VeilFade {
public:
    // At the end of a frame with a whole-screen overlay, its black veil's
    // alpha (-1 when it is none): true when the veil changed in this frame
    // and in the frame before, the second frame in a row of a fade.
    bool Fades(int veil);
    // At the end of a frame without an overlay.
    void Clear();

private:
    int LastVeil = -1;
    bool Moved = false; // the last frame's veil differed from the one before
};

} // namespace glimmer
