#pragma once

#include <QPainterPath>
#include <QPointF>

#include <vector>

namespace vantrel {

// The line a stroke's points are drawn as: nothing for no points, a
// straight line between two, and a smooth curve through more (uniform
// Catmull-Rom, one cubic Bezier segment between each pair of neighbours,
// the end points repeated at the ends). Pure.
namespace AnnotationStrokePath {

QPainterPath path(const std::vector<QPointF>& points);

}  // namespace AnnotationStrokePath

}  // namespace vantrel
