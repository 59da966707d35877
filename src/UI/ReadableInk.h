#pragma once

#include <QColor>

namespace vantrel {

// The one rule for what a label or mark drawn on a coloured fill (the
// accent of a prominent button, a chosen segment, a ticked box, a switch
// that is on, highlighted text) is drawn in: black or white, whichever
// contrasts more with the fill, by the relative luminance and contrast
// ratio of WCAG 2. Either reaches at least 4.58:1 on any fill, so labels on
// the accent of every theme, built-in or the user's, stay readable.
namespace ReadableInk {

// The relative luminance of a colour's sRGB components (its opacity left
// aside): 0 for black, 1 for white.
double luminance(const QColor& color);
// The contrast ratio of two opaque colours, from 1 (alike) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);
// What `fill` looks like painted with its opacity over the opaque `backdrop`.
QColor composite(const QColor& fill, const QColor& backdrop);
// Opaque black or white: the one that reads best on `fill` painted over `backdrop`.
QColor on(const QColor& fill, const QColor& backdrop);

}  // namespace ReadableInk

}  // namespace vantrel
