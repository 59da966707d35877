#include "UI/Library/LibraryButton.h"

#include "UI/Library/LibraryPalette.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {

void paintCard(QPainter& painter, const QRectF& rect, double radius, bool pressed)
{
    using namespace LibraryPalette;
    const auto& c = colors();
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    // A soft shadow under the card.
    painter.fillPath(shape.translated(0, 2), QColor(0, 0, 0, 40));
    QLinearGradient fill(rect.topLeft(), rect.bottomRight());
    fill.setColorAt(0, color(c.panelSoft));
    fill.setColorAt(1, color(c.panel));
    painter.fillPath(shape, fill);
    QLinearGradient sheen(rect.topLeft(), rect.bottomRight());
    sheen.setColorAt(0, color(c.accent, pressed ? 0.18 : 0.06));
    sheen.setColorAt(0.5, Qt::transparent);
    sheen.setColorAt(1, color(c.accent, 0.03));
    painter.fillPath(shape, sheen);
    painter.setPen(QPen(color(c.borderSubtle, 0.4), 1));
    painter.drawPath(shape);
}

}  // namespace

LibraryButton::LibraryButton(Style style, QWidget* parent) : QAbstractButton(parent), style_(style)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&ThemeManager::shared(), &ThemeManager::currentThemeChanged, this, [this] { update(); });
}

LibraryButton* LibraryButton::pill(const QString& glyph, const QString& label, QColor (*iconColor)(), QWidget* parent)
{
    auto* button = new LibraryButton(Style::pill, parent);
    button->glyph_ = glyph;
    button->title_ = label;
    button->iconColor_ = iconColor;
    button->setText(label);
    button->setAccessibleName(label);
    return button;
}

LibraryButton* LibraryButton::row(const QString& title, const QString& detail, QWidget* parent)
{
    auto* button = new LibraryButton(Style::row, parent);
    button->title_ = title;
    button->detail_ = detail;
    button->setText(title);
    button->setAccessibleName(title);
    button->setAccessibleDescription(detail);
    return button;
}

QSize LibraryButton::sizeHint() const
{
    if (style_ == Style::pill) {
        const QFontMetrics label(LibraryPalette::label());
        return {16 + 14 + 8 + label.horizontalAdvance(title_) + 16, 10 + std::max(label.height(), 16) + 10};
    }
    const QFontMetrics body(LibraryPalette::body());
    const QFontMetrics small(LibraryPalette::font(11, QFont::Normal));
    int height = 8 + body.height() + 8;
    if (!detail_.isEmpty()) height += 2 + small.height();
    return {12 + std::max(body.horizontalAdvance(title_), small.horizontalAdvance(detail_)) + 12, height};
}

void LibraryButton::paintEvent(QPaintEvent*)
{
    using namespace LibraryPalette;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -2.5);
    const auto& c = colors();

    if (style_ == Style::pill) {
        paintCard(painter, card, std::min(20.0, card.height() / 2), isDown());
        const QFontMetrics labelMetrics(label());
        QFont iconFont = LibraryPalette::font(12, QFont::DemiBold);
        const QFontMetrics iconMetrics(iconFont);
        const int contentWidth = iconMetrics.horizontalAdvance(glyph_) + 8 + labelMetrics.horizontalAdvance(title_);
        double x = card.center().x() - contentWidth / 2.0;
        painter.setFont(iconFont);
        painter.setPen(iconColor_ ? iconColor_() : color(c.accent));
        painter.drawText(QRectF(x, card.top(), iconMetrics.horizontalAdvance(glyph_), card.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, glyph_);
        x += iconMetrics.horizontalAdvance(glyph_) + 8;
        painter.setFont(label());
        painter.setPen(color(c.textMain));
        painter.drawText(QRectF(x, card.top(), card.right() - x, card.height()), Qt::AlignVCenter | Qt::AlignLeft,
                         title_);
        return;
    }

    paintCard(painter, card, 10, isDown());
    const QRectF text = card.adjusted(12, 8, -12, -8);
    painter.setFont(body());
    painter.setPen(color(c.textMain));
    const QFontMetrics bodyMetrics(body());
    painter.drawText(QRectF(text.left(), text.top(), text.width(), bodyMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     bodyMetrics.elidedText(title_, Qt::ElideRight, static_cast<int>(text.width())));
    if (!detail_.isEmpty()) {
        const QFont small = LibraryPalette::font(11, QFont::Normal);
        painter.setFont(small);
        painter.setPen(color(c.textMuted));
        painter.drawText(QRectF(text.left(), text.top() + bodyMetrics.height() + 2, text.width(), text.height()),
                         Qt::AlignLeft | Qt::AlignTop,
                         QFontMetrics(small).elidedText(detail_, Qt::ElideRight, static_cast<int>(text.width())));
    }
}

}  // namespace vantrel
