#pragma once

#include "Support/PictureColours.h"
#include "UI/ReadableInk.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>

namespace vantrel::test {

// How well the label or mark drawn on a control's face reads: the colour
// most pixels of `face` have is its fill, the pixel of `face` that contrasts
// most with that fill is the label's ink (the cores of a glyph's strokes are
// covered whole), and the result is their contrast ratio. A face showing no
// label gives 1. `face` is in the picture's logical pixels.
inline double labelContrast(const QImage& picture, const QRect& face)
{
    const double scale = picture.devicePixelRatio();
    const QRect area = QRect(face.topLeft() * scale, face.size() * scale).intersected(picture.rect());
    const QImage part = picture.copy(area).convertToFormat(QImage::Format_RGB32);
    const QColor fill = dominantColour(part);
    double best = 1;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            best = std::max(best, ReadableInk::contrast(fill, QColor::fromRgb(part.pixel(x, y))));
    return best;
}

}  // namespace vantrel::test
