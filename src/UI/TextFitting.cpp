#include "UI/TextFitting.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>

#include <cmath>

namespace vantrel {

namespace {

// The lines of `text` within `width`, at most `limit` of them; `rest` is
// where the text not laid out starts.
QStringList layOut(const QString& text, const QFont& font, int width, int limit, int& rest)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    rest = 0;
    while (lines.size() < limit) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
        rest = line.textStart() + line.textLength();
    }
    layout.endLayout();
    return lines;
}

}  // namespace

int TextFitting::lineCount(const QString& text, const QFont& font, int width)
{
    int rest = 0;
    return static_cast<int>(layOut(text, font, width, text.size() + 1, rest).size());
}

QString TextFitting::clampToLines(const QString& text, const QFont& font, int width, int lines)
{
    int rest = 0;
    QStringList kept = layOut(text, font, width, lines, rest);
    if (rest >= text.size()) return text;
    const QFontMetrics metrics(font);
    const QString last = kept.takeLast() + text.mid(rest);
    kept << metrics.elidedText(last.simplified(), Qt::ElideRight, width);
    return kept.join(QString());
}

QFont TextFitting::shrinkToFit(const QString& text, const QFont& font, int width, int lines, double minimumScale)
{
    const int size = font.pixelSize();
    if (size <= 0) return font;
    const int smallest = static_cast<int>(std::ceil(size * minimumScale));
    QFont fitted = font;
    for (int pixels = size; pixels >= smallest; --pixels) {
        fitted.setPixelSize(pixels);
        if (lineCount(text, fitted, width) <= lines) return fitted;
    }
    return fitted;
}

}  // namespace vantrel
