#pragma once

#include <QRect>

#include <ostream>

// Rectangles as a person reads them in a test's failure message.
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
