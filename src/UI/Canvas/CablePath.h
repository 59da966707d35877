#pragma once

#include <QPainterPath>
#include <QPointF>

#include <optional>

namespace vantrel {

// The shape of a cable: a horizontal S-curve from a start point to an end
// point, both in view space, with its control points halfway across at the
// heights of the two ends. Drawn cables, grab shapes and the ghost cable
// share it.
struct CablePath {
    QPointF start;
    QPointF control1;
    QPointF control2;
    QPointF end;

    static CablePath between(QPointF start, QPointF end);
    QPainterPath path() const;

    // How strongly the ghost cable glows for the distance between its ends:
    // none up to 60 points, rising to 0.8 at 140, 1 beyond.
    static std::optional<double> ghostGlowFactor(double distance);
};

}  // namespace vantrel
