#pragma once

#include <QFont>
#include <QString>

namespace vantrel {

// Fitting text that wraps at word boundaries into a few lines of a width. A
// word wider than the width is broken where it must. Texts of any length
// (a name of hundreds of thousands of characters) cost no more to fit than
// the lines they fill.
namespace TextFitting {

// The width of `text` on one line, but no more than `limit`.
int lineWidth(const QString& text, const QFont& font, int limit);

// How many lines `text` takes when wrapped within `width`.
int lineCount(const QString& text, const QFont& font, int width);

// `text` on at most `lines` lines of `width`; what does not fit is cut with
// an ellipsis at the end of the last line.
QString clampToLines(const QString& text, const QFont& font, int width, int lines);

// The same lines with a newline after each but the last, for plain text that
// nothing wraps again (a tool tip's, a toast's).
QString breakIntoLines(const QString& text, const QFont& font, int width, int lines);

// `font` (its pixel size) or, when `text` needs more than `lines` lines of
// `width` at that size, the largest smaller whole pixel size that fits, but
// never below `minimumScale` of the size; then the text is to be clamped.
QFont shrinkToFit(const QString& text, const QFont& font, int width, int lines, double minimumScale);

}  // namespace TextFitting

}  // namespace vantrel
