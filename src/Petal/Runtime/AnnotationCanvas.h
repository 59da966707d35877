#pragma once

#include <QColor>
#include <QPointF>

#include <vector>

namespace vantrel {

// The marks of one screen of the drawing layer and how the pointer edits
// them: the pen records a stroke while it is dragged (dropping points that
// lie too close to the last one), the eraser removes every stroke it
// touches. Positions are the canvas's own (points, y down). Plain values;
// the canvas window draws them.
class AnnotationCanvas {
public:
    enum class Mode { pen, eraser };

    struct Stroke {
        std::vector<QPointF> points;  // at least two
        QColor color;
        double lineWidth = 1;
        friend bool operator==(const Stroke&, const Stroke&) = default;
    };

    // Dragging keeps a position only this far from the last one kept.
    static constexpr double minimumPointSpacing = 1.25;
    // The width the palette's slider offers.
    static constexpr double smallestLineWidth = 1;
    static constexpr double largestLineWidth = 16;

    // `lineWidth` below 1 counts as 1.
    AnnotationCanvas(const QColor& color, double lineWidth);

    const std::vector<Stroke>& strokes() const { return strokes_; }
    // The stroke being drawn.
    const std::vector<QPointF>& activePoints() const { return activePoints_; }
    Mode mode() const { return mode_; }
    const QColor& color() const { return color_; }
    double lineWidth() const { return lineWidth_; }

    // Changing the tool drops a stroke in progress.
    void setMode(Mode mode);
    // For new strokes; finished strokes keep their own.
    void setColor(const QColor& color) { color_ = color; }
    // Kept within 1 to 16.
    void setLineWidth(double width);

    // The pointer's press, drags and release. Each returns whether what the
    // canvas shows changed.
    bool press(QPointF position);
    bool drag(QPointF position);
    bool release();

    // Removes every mark.
    void clear();

    // How near the eraser must come to a point of `stroke` to remove it:
    // twice the current width, at least 12, or twice the stroke's own width
    // when that is more.
    double eraserReach(const Stroke& stroke) const;

private:
    bool erase(QPointF position);

    std::vector<Stroke> strokes_;
    std::vector<QPointF> activePoints_;
    Mode mode_ = Mode::pen;
    QColor color_;
    double lineWidth_;
};

}  // namespace vantrel
