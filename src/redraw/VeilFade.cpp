// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "redraw/VeilFade.h"

namespace glimmer {

bool VeilFade::Fades(int veil)
{
    const bool moves = veil != LastVeil;
    const bool fades = veil >= 0 && moves && Moved;
    Moved = moves;
    LastVeil = veil;
    return fades;
}

void VeilFade::Clear()
{
    LastVeil = -1;
    Moved = false;
}

} // namespace glimmer
