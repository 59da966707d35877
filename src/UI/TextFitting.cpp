#include "UI/TextFitting.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// As many characters of `text` as `lines` lines of `width` could ever show:
// no character is drawn narrower than half a pixel (a zero-width mark only
// makes the cut come sooner). A name of hundreds of thousands of characters
// is cut to this before anything measures it, so that fitting it costs what
// fitting a line costs.
QString head(const QString& text, int width, int lines)
{
    const qsizetype reach = (qsizetype(std::max(width, 1)) * 2 + 2) * std::max(lines, 1);
    if (text.size() <= reach) return text;
    qsizetype end = reach;
    if (text.at(end - 1).isHighSurrogate()) --end;  // never half a character
    return text.left(end);
}

// The lines of `text` within `width`, at most `limit` of them; `rest` is
// where the text not laid out starts. A word wider than the line is broken
// where it must, so that no line runs past `width`.
QStringList layOut(const QString& text, const QFont& font, int width, int limit, qsizetype& rest)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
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

// Whether `text` takes at most `lines` lines of `width`.
bool fits(const QString& text, const QFont& font, int width, int lines)
{
    const QString shown = head(text, width, lines + 1);
    qsizetype rest = 0;
    layOut(shown, font, width, lines, rest);
    return rest >= text.size();
}

// `text` on at most `lines` lines of `width`, what does not fit cut with an
// ellipsis at the end of the last line. Lines end where they were measured:
// with `newlines` every line ends in a newline (for plain text that nothing
// wraps again, a tool tip's); otherwise only a line broken inside a word ends
// in a forced break, so that a label wrapping at word boundaries breaks the
// text where it was measured.
QString clamped(const QString& text, const QFont& font, int width, int lines, bool newlines)
{
    const QString shown = head(text, width, lines + 1);
    qsizetype rest = 0;
    QStringList kept = layOut(shown, font, width, lines, rest);
    const bool whole = rest >= text.size();
    if (kept.isEmpty() || (whole && !newlines)) return text;
    QString last = kept.takeLast();
    if (!whole) {
        const QFontMetrics metrics(font);
        last = metrics.elidedText((last + shown.mid(rest)).simplified(), Qt::ElideRight, width);
        // Every character of the head fit: the ellipsis still says there is more.
        if (!last.endsWith(QChar(0x2026)))
            last = metrics.elidedText(last + QChar(0x2026) + QChar(0x2026), Qt::ElideRight, width);
    }
    QString joined;
    for (const QString& line : kept) {
        joined += line;
        if (newlines) joined += QLatin1Char('\n');
        else if (!line.isEmpty() && !line.back().isSpace()) joined += QChar::LineSeparator;
    }
    return joined + last;
}

}  // namespace

int TextFitting::lineWidth(const QString& text, const QFont& font, int limit)
{
    return std::min(limit, QFontMetrics(font).horizontalAdvance(head(text, limit, 1)));
}

int TextFitting::lineCount(const QString& text, const QFont& font, int width)
{
    qsizetype rest = 0;
    return static_cast<int>(layOut(text, font, width, static_cast<int>(text.size()) + 1, rest).size());
}

QString TextFitting::clampToLines(const QString& text, const QFont& font, int width, int lines)
{
    return clamped(text, font, width, lines, false);
}

QString TextFitting::breakIntoLines(const QString& text, const QFont& font, int width, int lines)
{
    return clamped(text, font, width, lines, true);
}

QFont TextFitting::shrinkToFit(const QString& text, const QFont& font, int width, int lines, double minimumScale)
{
    const int size = font.pixelSize();
    if (size <= 0) return font;
    const int smallest = static_cast<int>(std::ceil(size * minimumScale));
    QFont fitted = font;
    for (int pixels = size; pixels >= smallest; --pixels) {
        fitted.setPixelSize(pixels);
        if (fits(text, fitted, width, lines)) return fitted;
    }
    return fitted;
}

}  // namespace vantrel
