#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace vantrel {

// The marks of one screen of the drawing layer and how the pointer and the
// keyboard edit them: the pen records a stroke while it is dragged (dropping
// points that lie too close to the last one), the box tool a rectangle from
// the press to the release, the text tool a line of text typed where it was
// clicked, and the eraser removes every mark it touches. Positions are the
// canvas's own (points, y down). Plain values; the canvas window draws them.
class AnnotationCanvas {
public:
    enum class Mode { pen, eraser, box, text };

    struct Stroke {
        std::vector<QPointF> points;  // at least two
        QColor color;
        double lineWidth = 1;
        friend bool operator==(const Stroke&, const Stroke&) = default;
    };
    // An outline from one corner to the other, drawn centred on its edges.
    struct Box {
        QRectF rect;
        QColor color;
        double lineWidth = 1;
        friend bool operator==(const Box&, const Box&) = default;
    };
    // One line of text; its size follows the width it was typed with.
    struct Text {
        QPointF origin;  // the top left of its line
        QString text;
        QColor color;
        double lineWidth = 1;
        friend bool operator==(const Text&, const Text&) = default;
    };
    using Mark = std::variant<Stroke, Box, Text>;

    // Dragging keeps a position only this far from the last one kept; a box
    // is drawn once the pointer went this far from the press.
    static constexpr double minimumPointSpacing = 1.25;
    // The width the palette's slider offers.
    static constexpr double smallestLineWidth = 1;
    static constexpr double largestLineWidth = 16;

    // `lineWidth` below 1 counts as 1.
    AnnotationCanvas(const QColor& color, double lineWidth);

    // Finished marks, oldest first.
    const std::vector<Mark>& marks() const { return marks_; }
    // The stroke being drawn.
    const std::vector<QPointF>& activePoints() const { return activePoints_; }
    // The box being dragged.
    std::optional<Box> activeBox() const;
    // The text being typed, in the current colour and width; none when
    // nothing is being typed.
    std::optional<Text> openText() const;
    bool isTyping() const { return typingAt_.has_value(); }

    Mode mode() const { return mode_; }
    const QColor& color() const { return color_; }
    double lineWidth() const { return lineWidth_; }

    // Changing the tool drops a stroke or box in progress and keeps the
    // text being typed.
    void setMode(Mode mode);
    // For new marks and the text being typed; finished marks keep their own.
    void setColor(const QColor& color) { color_ = color; }
    // Kept within 1 to 16.
    void setLineWidth(double width);

    // The pointer's press, drags and release. Each returns whether what the
    // canvas shows changed. With the text tool a press keeps the text being
    // typed and starts a new one there.
    bool press(QPointF position);
    bool drag(QPointF position);
    bool release();

    // Typing into the open text: printable characters are added at its end,
    // the last character goes. False when nothing changed.
    bool type(const QString& characters);
    bool deleteBackward();
    // Keeps the text being typed as a mark (an empty one goes) and ends the
    // typing. False when nothing was being typed.
    bool commitText();

    // Removes every mark, the text being typed included.
    void clear();

    // How near the eraser must come to a mark to remove it: twice the
    // current width, at least 12, or twice the mark's own width when that is
    // more.
    double eraserReach(const Mark& mark) const;

    // The font of a text typed with `lineWidth`.
    static QFont textFont(double lineWidth);
    // Where a text's characters lie.
    static QRectF textBounds(const Text& text);

private:
    bool erase(QPointF position);

    std::vector<Mark> marks_;
    std::vector<QPointF> activePoints_;
    std::optional<QPointF> typingAt_;
    QString typed_;
    Mode mode_ = Mode::pen;
    QColor color_;
    double lineWidth_;
};

}  // namespace vantrel
