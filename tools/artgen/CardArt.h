// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The card pictures, drawable anywhere: the splash shows them too.
#pragma once

#include "Typefaces.h"

#include <cairo.h>

namespace artgen {

inline constexpr int kCard = 256;
inline constexpr int kCardFaces = 24;

// Paints face index (0 to 23) into the kCard square at the origin of cr.
void PaintCardFace(cairo_t* cr, const Typefaces& faces, int index);
// Paints the card back into the kCard square at the origin of cr.
void PaintCardBack(cairo_t* cr);

} // namespace artgen
