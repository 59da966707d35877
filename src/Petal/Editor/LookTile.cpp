#include "Petal/Editor/LookTile.h"

#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/TextFitting.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vantrel {

namespace {

// The text as shown on at most `maxLines` lines of `width`.
QString fitted(const QString& text, const QFont& font, int width, int maxLines)
{
    return maxLines == 1 ? QFontMetrics(font).elidedText(text, Qt::ElideRight, width)
                         : TextFitting::clampToLines(text, font, width, maxLines);
}

constexpr int wrapping = Qt::AlignTop | Qt::TextWordWrap;
constexpr int captionSpacing = 4;

}  // namespace

LookTile::LookTile(const QString& name, const QString& description, QWidget* parent)
    : QAbstractButton(parent), name_(name), description_(description)
{
    setObjectName(name_);
    setAccessibleName(name_);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    observeTheme(this);
}

void LookTile::setMarked(bool marked)
{
    if (marked_ == marked) return;
    marked_ = marked;
    update();
}

QSize LookTile::sizeHint() const { return {preferredWidth(), heightForWidth(preferredWidth())}; }

QSize LookTile::minimumSizeHint() const { return {10, heightForWidth(preferredWidth())}; }

void LookTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown()) painter.setOpacity(0.75);
    paintTile(painter, QRectF(rect()));
    if (hasFocus()) {
        painter.setOpacity(1);
        paintPlate(painter, QRectF(rect()).adjusted(1, 1, -1, -1), 11, Qt::transparent,
                   VTTheme::withOpacity(VTTheme::accent(), 0.8), 2);
    }
}

void LookTile::paintPlate(QPainter& painter, const QRectF& rect, double radius, const QColor& fill,
                          const QColor& stroke, double strokeWidth)
{
    // The stroke lies inside the rectangle, so neighbours never overlap.
    const double inset = strokeWidth / 2;
    QPainterPath plate;
    plate.addRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    if (fill.alpha() > 0) painter.fillPath(plate, fill);
    if (strokeWidth > 0 && stroke.alpha() > 0) painter.strokePath(plate, QPen(stroke, strokeWidth));
}

int LookTile::captionHeight(int width, int descriptionLines) const
{
    return textHeight(name_, semibold(PetalEditorStyle::caption()), width, 1) + captionSpacing +
           textHeight(description_, PetalEditorStyle::caption2(), width, descriptionLines);
}

void LookTile::paintCaption(QPainter& painter, const QRectF& rect, int descriptionLines) const
{
    const QFont nameFont = semibold(PetalEditorStyle::caption());
    paintText(painter, rect, name_, nameFont, VTTheme::textMain(), 1, Qt::AlignLeft);
    const int below = textHeight(name_, nameFont, static_cast<int>(rect.width()), 1) + captionSpacing;
    paintText(painter, rect.translated(0, below), description_, PetalEditorStyle::caption2(), VTTheme::textMuted(),
              descriptionLines, Qt::AlignLeft);
}

QFont LookTile::semibold(QFont font)
{
    font.setWeight(QFont::DemiBold);
    return font;
}

int LookTile::textHeight(const QString& text, const QFont& font, int width, int maxLines)
{
    width = std::max(width, 1);
    // Measured as drawn: wrapped lines are laid out at the font's exact
    // (fractional) height, which a multiple of the line spacing undercounts.
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 1 << 20), wrapping, fitted(text, font, width, maxLines))
        .height();
}

void LookTile::paintText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                         const QColor& color, int maxLines, Qt::Alignment alignment)
{
    const int width = std::max(static_cast<int>(rect.width()), 1);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(rect.left(), rect.top(), width, textHeight(text, font, width, maxLines)),
                     static_cast<int>(alignment) | wrapping, fitted(text, font, width, maxLines));
    painter.restore();
}

}  // namespace vantrel
