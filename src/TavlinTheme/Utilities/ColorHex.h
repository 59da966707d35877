#pragma once

#include "TavlinTheme/Looks/ExactColor.h"

#include <QColor>
#include <QStringView>

namespace tavlin {

// A colour from hexadecimal text, as the looks write their colours. It never
// fails: punctuation and spaces around the digits are ignored, an optional
// "0x" is read, and the length of what remains picks the form: 8 characters
// AARRGGBB, 6 RRGGBB, 3 RGB (each digit doubled); any other length gives
// opaque white. Text that holds no readable digits reads as 0 (black, or
// transparent black for 8 characters).
QColor colorFromHex(QStringView text);
// The same colour with each component exactly its value / 255.
ExactColor exactColorFromHex(QStringView text);

// The colour with its opacity multiplied by `factor` ("c at x").
QColor withOpacity(const QColor& color, double factor);

}  // namespace tavlin
