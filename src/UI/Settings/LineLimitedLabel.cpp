#include "UI/Settings/LineLimitedLabel.h"

#include "UI/TextFitting.h"

#include <QFontMetrics>
#include <QToolTip>

#include <algorithm>
#include <climits>

namespace vantrel {

LineLimitedLabel::LineLimitedLabel(const QString& text, double size, int maxLines, double minimumScale,
                                   QFont::Weight weight, Ink ink, QWidget* parent)
    : ThemedLabel(text, size, weight, ink, parent), fullText_(text), maxLines_(maxLines), minimumScale_(minimumScale)
{
    baseFont_ = font();
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LineLimitedLabel::setFullText(const QString& text)
{
    if (text == fullText_) return;
    fullText_ = text;
    showFit(fitTo(width()));
    updateGeometry();
}

void LineLimitedLabel::setToolTipWhenCut(bool on)
{
    if (on == toolTipWhenCut_) return;
    toolTipWhenCut_ = on;
    showFit(fitTo(width()));
}

void LineLimitedLabel::showFit(const Fit& fit)
{
    if (font() != fit.font) setFont(fit.font);
    if (text() != fit.text) setText(fit.text);
    if (!toolTipWhenCut_) return;
    const bool cut = fit.text != fullText_;
    // A tip draws plain text on one line unless told where lines end.
    constexpr int tipWidth = 480;
    constexpr int tipLines = 12;
    setToolTip(cut ? TextFitting::breakIntoLines(fullText_, QToolTip::font(), tipWidth, tipLines) : QString());
}

LineLimitedLabel::Fit LineLimitedLabel::fitTo(int width) const
{
    const int room = std::max(1, width - contentsMargins().left() - contentsMargins().right());
    const QFont font = TextFitting::shrinkToFit(fullText_, baseFont_, room, maxLines_, minimumScale_);
    return {font, TextFitting::clampToLines(fullText_, font, room, maxLines_)};
}

int LineLimitedLabel::heightForWidth(int width) const
{
    const Fit fit = fitTo(width);
    const int room = std::max(1, width - contentsMargins().left() - contentsMargins().right());
    const QRect text = QFontMetrics(fit.font).boundingRect(QRect(0, 0, room, INT_MAX), Qt::TextWordWrap, fit.text);
    return text.height() + contentsMargins().top() + contentsMargins().bottom();
}

QSize LineLimitedLabel::sizeHint() const
{
    // Wide enough for the whole text on one line, but no wider than a screen.
    constexpr int widest = 4096;
    const int width = TextFitting::lineWidth(fullText_, baseFont_, widest) + contentsMargins().left() +
                      contentsMargins().right() + 1;
    return {width, heightForWidth(width)};
}

QSize LineLimitedLabel::minimumSizeHint() const { return {0, heightForWidth(sizeHint().width())}; }

void LineLimitedLabel::resizeEvent(QResizeEvent* event)
{
    showFit(fitTo(width()));
    ThemedLabel::resizeEvent(event);
}

}  // namespace vantrel
