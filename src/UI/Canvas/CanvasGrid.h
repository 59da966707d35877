#pragma once

#include <QSizeF>
#include <QPointF>

#include <vector>

namespace vantrel {

// The lines of the canvas grid for one view: one line every 20 model units,
// only those that fall into the view plus two more in each direction. Every
// fifth line, counted from the first one drawn, is wider.
namespace CanvasGrid {

inline constexpr double modelSpacing = 20;
inline constexpr double majorLineWidth = 1.1;
inline constexpr double minorLineWidth = 0.8;

struct Line {
    double position;  // x of a vertical line, y of a horizontal one
    bool major;

    friend bool operator==(const Line&, const Line&) = default;
};

struct Lines {
    double spacing = 0;  // in view points
    std::vector<Line> vertical;
    std::vector<Line> horizontal;
};

Lines lines(QSizeF size, double zoom, QPointF pan);

}  // namespace CanvasGrid

}  // namespace vantrel
