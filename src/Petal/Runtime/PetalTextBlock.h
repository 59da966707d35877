#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QPainter;
class QPointF;

namespace vantrel {

// A short text laid out for a Petal: wrapped to a width in at most a number
// of centred lines, shrunk step by step down to a smallest scale before the
// last line is cut with an ellipsis.
class PetalTextBlock {
public:
    // `font` gives family and weight; its size is `pointSize` (logical
    // pixels, as the view's other sizes).
    static PetalTextBlock fit(const QString& text, QFont font, double pointSize, double maxWidth, int maxLines,
                              double minimumScale);

    const QStringList& lines() const { return lines_; }
    double fontSize() const { return font_.pixelSize() > 0 ? font_.pixelSize() : font_.pointSizeF(); }
    const QFont& font() const { return font_; }
    double width() const { return width_; }
    double height() const { return height_; }
    bool truncated() const { return truncated_; }

    // Draws the lines centred on x = topCenter.x, the first line's top at
    // topCenter.y.
    void paint(QPainter& painter, const QPointF& topCenter, const QColor& color) const;

private:
    QFont font_;
    QStringList lines_;
    double width_ = 0;
    double height_ = 0;
    double lineHeight_ = 0;
    bool truncated_ = false;
};

}  // namespace vantrel
