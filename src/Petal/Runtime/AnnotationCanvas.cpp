#include "Petal/Runtime/AnnotationCanvas.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

double limitedWidth(double width)
{
    if (!std::isfinite(width)) return AnnotationCanvas::smallestLineWidth;
    return std::clamp(width, AnnotationCanvas::smallestLineWidth, AnnotationCanvas::largestLineWidth);
}

}  // namespace

AnnotationCanvas::AnnotationCanvas(const QColor& color, double lineWidth)
    : color_(color), lineWidth_(std::isfinite(lineWidth) ? std::max(lineWidth, smallestLineWidth) : smallestLineWidth)
{
}

void AnnotationCanvas::setMode(Mode mode)
{
    mode_ = mode;
    activePoints_.clear();
}

void AnnotationCanvas::setLineWidth(double width) { lineWidth_ = limitedWidth(width); }

bool AnnotationCanvas::press(QPointF position)
{
    if (mode_ == Mode::eraser) return erase(position);
    activePoints_ = {position};
    return true;
}

bool AnnotationCanvas::drag(QPointF position)
{
    if (mode_ == Mode::eraser) return erase(position);
    if (!activePoints_.empty() && distance(position, activePoints_.back()) < minimumPointSpacing) return false;
    activePoints_.push_back(position);
    return true;
}

bool AnnotationCanvas::release()
{
    const bool drawing = activePoints_.size() > 1;
    if (mode_ == Mode::pen && drawing) strokes_.push_back({activePoints_, color_, lineWidth_});
    activePoints_.clear();
    return drawing;
}

void AnnotationCanvas::clear()
{
    strokes_.clear();
    activePoints_.clear();
}

double AnnotationCanvas::eraserReach(const Stroke& stroke) const
{
    return std::max(std::max(2 * lineWidth_, 12.0), 2 * stroke.lineWidth);
}

bool AnnotationCanvas::erase(QPointF position)
{
    const auto touched = [&](const Stroke& stroke) {
        const double reach = eraserReach(stroke);
        return std::any_of(stroke.points.begin(), stroke.points.end(),
                           [&](QPointF p) { return distance(p, position) <= reach; });
    };
    const std::size_t before = strokes_.size();
    strokes_.erase(std::remove_if(strokes_.begin(), strokes_.end(), touched), strokes_.end());
    return strokes_.size() != before;
}

}  // namespace vantrel
