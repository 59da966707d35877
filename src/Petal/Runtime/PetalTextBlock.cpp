#include "Petal/Runtime/PetalTextBlock.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantrel {

namespace {

struct Wrapped {
    QStringList lines;
    std::vector<int> starts;  // where each line begins in the text
    bool fits = true;         // every line within the width and no more lines than allowed
};

Wrapped wrap(const QString& text, const QFont& font, double maxWidth, int maxLines)
{
    Wrapped result;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // Words are kept whole while they can be; a word wider than the line is
    // a misfit that calls for a smaller size.
    QTextLayout words(text, font);
    QTextOption wordOption;
    wordOption.setWrapMode(QTextOption::WordWrap);
    words.setTextOption(wordOption);
    words.beginLayout();
    for (QTextLine line = words.createLine(); line.isValid(); line = words.createLine()) {
        line.setLineWidth(maxWidth);
        if (line.naturalTextWidth() > maxWidth + 0.01) result.fits = false;
        result.lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        result.starts.push_back(line.textStart());
    }
    words.endLayout();
    if (result.lines.size() > maxLines) result.fits = false;
    if (!result.fits) {
        result.lines.clear();
        result.starts.clear();
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(maxWidth);
            result.lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
            result.starts.push_back(line.textStart());
        }
        layout.endLayout();
    }
    return result;
}

QFont sized(QFont font, double size)
{
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    return font;
}

}  // namespace

PetalTextBlock PetalTextBlock::fit(const QString& text, QFont font, double pointSize, double maxWidth, int maxLines,
                                   double minimumScale)
{
    PetalTextBlock block;
    maxLines = std::max(maxLines, 1);
    maxWidth = std::max(maxWidth, 1.0);
    // Whole pixel sizes from the full size down to the smallest allowed,
    // never below it.
    const double smallest = std::ceil(pointSize * std::clamp(minimumScale, 0.1, 1.0) - 1e-9);
    double size = std::max(std::round(pointSize), 1.0);
    Wrapped wrapped = wrap(text, sized(font, size), maxWidth, maxLines);
    while (!wrapped.fits && size - 1 >= smallest) {
        size -= 1;
        wrapped = wrap(text, sized(font, size), maxWidth, maxLines);
    }
    block.font_ = sized(font, size);
    const QFontMetricsF metrics(block.font_);
    if (wrapped.lines.size() > maxLines || !wrapped.fits) {
        // Keep the lines that fit; the last one holds the rest of the text,
        // cut with an ellipsis.
        QStringList kept = wrapped.lines.mid(0, maxLines);
        const QString rest = text.mid(wrapped.starts[static_cast<std::size_t>(kept.size() - 1)]).trimmed();
        kept.back() = metrics.elidedText(rest, Qt::ElideRight, maxWidth);
        block.truncated_ = kept.back() != rest;
        wrapped.lines = kept;
    }
    if (wrapped.lines.isEmpty()) wrapped.lines.append(QString());
    block.lines_ = wrapped.lines;
    block.lineHeight_ = metrics.height();
    block.height_ = block.lineHeight_ * block.lines_.size();
    for (const QString& line : block.lines_) block.width_ = std::max(block.width_, metrics.horizontalAdvance(line));
    block.width_ = std::min(block.width_, maxWidth);
    return block;
}

void PetalTextBlock::paint(QPainter& painter, const QPointF& topCenter, const QColor& color) const
{
    painter.save();
    painter.setFont(font_);
    painter.setPen(color);
    const QFontMetricsF metrics(font_);
    double y = topCenter.y();
    for (const QString& line : lines_) {
        const double w = metrics.horizontalAdvance(line);
        painter.drawText(QPointF(topCenter.x() - w / 2, y + metrics.ascent()), line);
        y += lineHeight_;
    }
    painter.restore();
}

}  // namespace vantrel
