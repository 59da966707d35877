#include "Petal/Runtime/AnnotationCanvas.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF along = b - a;
    const double length2 = QPointF::dotProduct(along, along);
    if (length2 <= 0) return distance(p, a);
    const double t = std::clamp(QPointF::dotProduct(p - a, along) / length2, 0.0, 1.0);
    return distance(p, a + along * t);
}

double distanceToRect(QPointF p, const QRectF& rect)
{
    const double dx = std::max({rect.left() - p.x(), 0.0, p.x() - rect.right()});
    const double dy = std::max({rect.top() - p.y(), 0.0, p.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

double limitedWidth(double width)
{
    if (!std::isfinite(width)) return AnnotationCanvas::smallestLineWidth;
    return std::clamp(width, AnnotationCanvas::smallestLineWidth, AnnotationCanvas::largestLineWidth);
}

// Whether the eraser at `p`, reaching `reach`, touches the mark.
struct Touched {
    QPointF p;
    double reach;
    bool operator()(const AnnotationCanvas::Stroke& stroke) const
    {
        return std::any_of(stroke.points.begin(), stroke.points.end(),
                           [&](QPointF point) { return distance(point, p) <= reach; });
    }
    bool operator()(const AnnotationCanvas::Box& box) const
    {
        const QRectF& r = box.rect;
        const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
        for (int i = 0; i < 4; ++i)
            if (distanceToSegment(p, corners[i], corners[(i + 1) % 4]) <= reach) return true;
        return false;
    }
    bool operator()(const AnnotationCanvas::Text& text) const
    {
        return distanceToRect(p, AnnotationCanvas::textBounds(text)) <= reach;
    }
};

}  // namespace

AnnotationCanvas::AnnotationCanvas(const QColor& color, double lineWidth)
    : color_(color), lineWidth_(std::isfinite(lineWidth) ? std::max(lineWidth, smallestLineWidth) : smallestLineWidth)
{
}

std::optional<AnnotationCanvas::Box> AnnotationCanvas::activeBox() const
{
    if (mode_ != Mode::box || activePoints_.size() < 2) return std::nullopt;
    return Box{QRectF(activePoints_.front(), activePoints_.back()).normalized(), color_, lineWidth_};
}

std::optional<AnnotationCanvas::Text> AnnotationCanvas::openText() const
{
    if (!typingAt_) return std::nullopt;
    return Text{*typingAt_, typed_, color_, lineWidth_};
}

void AnnotationCanvas::setMode(Mode mode)
{
    commitText();
    mode_ = mode;
    activePoints_.clear();
}

void AnnotationCanvas::setLineWidth(double width) { lineWidth_ = limitedWidth(width); }

bool AnnotationCanvas::press(QPointF position)
{
    switch (mode_) {
    case Mode::eraser: return erase(position);
    case Mode::text: {
        commitText();
        // The click marks the middle of the caret's height.
        typingAt_ = position - QPointF(0, QFontMetricsF(textFont(lineWidth_)).height() / 2);
        typed_.clear();
        return true;
    }
    case Mode::pen:
    case Mode::box: activePoints_ = {position}; return true;
    }
    return false;
}

bool AnnotationCanvas::drag(QPointF position)
{
    switch (mode_) {
    case Mode::eraser: return erase(position);
    case Mode::text: return false;
    case Mode::box:
        if (activePoints_.empty()) return false;
        activePoints_.resize(1);
        activePoints_.push_back(position);
        return true;
    case Mode::pen:
        if (!activePoints_.empty() && distance(position, activePoints_.back()) < minimumPointSpacing) return false;
        activePoints_.push_back(position);
        return true;
    }
    return false;
}

bool AnnotationCanvas::release()
{
    bool changed = false;
    if (mode_ == Mode::pen && activePoints_.size() > 1) {
        marks_.push_back(Stroke{activePoints_, color_, lineWidth_});
        changed = true;
    }
    if (mode_ == Mode::box && activePoints_.size() > 1) {
        // A click, or a jitter of the hand, draws no box.
        if (distance(activePoints_.front(), activePoints_.back()) >= minimumPointSpacing)
            marks_.push_back(*activeBox());
        changed = true;
    }
    activePoints_.clear();
    return changed;
}

bool AnnotationCanvas::type(const QString& characters)
{
    if (!typingAt_) return false;
    // No control characters (Tab, line breaks, Delete): one line of visible text.
    std::u32string kept;
    for (const char32_t c : characters.toStdU32String())
        if (QChar::isPrint(c)) kept.push_back(c);
    if (kept.empty()) return false;
    typed_ += QString::fromStdU32String(kept);
    return true;
}

bool AnnotationCanvas::deleteBackward()
{
    if (!typingAt_ || typed_.isEmpty()) return false;
    // A whole character as the reader sees it (an accented letter, an emoji).
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, typed_);
    graphemes.toEnd();
    const qsizetype last = graphemes.toPreviousBoundary();
    typed_.truncate(std::max<qsizetype>(last, 0));
    return true;
}

bool AnnotationCanvas::commitText()
{
    if (!typingAt_) return false;
    if (!typed_.isEmpty()) marks_.push_back(*openText());
    typingAt_.reset();
    typed_.clear();
    return true;
}

void AnnotationCanvas::clear()
{
    marks_.clear();
    activePoints_.clear();
    typingAt_.reset();
    typed_.clear();
}

double AnnotationCanvas::eraserReach(const Mark& mark) const
{
    const double own = std::visit([](const auto& m) { return m.lineWidth; }, mark);
    return std::max(std::max(2 * lineWidth_, 12.0), 2 * own);
}

bool AnnotationCanvas::erase(QPointF position)
{
    const auto touched = [&](const Mark& mark) { return std::visit(Touched{position, eraserReach(mark)}, mark); };
    const std::size_t before = marks_.size();
    marks_.erase(std::remove_if(marks_.begin(), marks_.end(), touched), marks_.end());
    return marks_.size() != before;
}

QFont AnnotationCanvas::textFont(double lineWidth)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(static_cast<int>(std::lround(10 + 3 * limitedWidth(lineWidth))));
    font.setWeight(QFont::DemiBold);
    return font;
}

QRectF AnnotationCanvas::textBounds(const Text& text)
{
    const QFontMetricsF metrics(textFont(text.lineWidth));
    return QRectF(text.origin, QSizeF(metrics.horizontalAdvance(text.text), metrics.height()));
}

}  // namespace vantrel
