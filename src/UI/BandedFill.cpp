#include "UI/BandedFill.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// The raster engine keeps a fill of up to 95 rows on the painting thread.
constexpr int deviceRowsPerBand = 64;

bool whole(double value) { return value == std::round(value); }

}  // namespace

void fillRectInBands(QPainter& painter, const QRect& rect, const QBrush& brush)
{
    const QTransform t = painter.deviceTransform();
    const bool keepsRows = t.type() <= QTransform::TxScale && t.m22() >= 1 && whole(t.m11()) && whole(t.m22()) &&
                           whole(t.dx()) && whole(t.dy());
    const int rows = keepsRows ? std::max(1, deviceRowsPerBand / static_cast<int>(t.m22())) : 0;
    if (rows == 0 || rect.height() <= rows) {
        painter.fillRect(rect, brush);
        return;
    }
    for (int y = rect.top(); y <= rect.bottom(); y += rows)
        painter.fillRect(QRect(rect.left(), y, rect.width(), std::min(rows, rect.bottom() + 1 - y)), brush);
}

}  // namespace vantrel
