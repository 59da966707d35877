#include "UI/Library/LibraryButton.h"

#include "UI/Library/LibraryPalette.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <climits>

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

// Room around a row's texts: 12 left and right, 8 above and below, and the
// card's own inset of half a point (three at the bottom, for its shadow).
constexpr int rowPaddingX = 12;
constexpr int rowPaddingY = 8;
constexpr int rowTitleSpacing = 2;

QFont detailFont() { return LibraryPalette::font(11, QFont::Normal); }

// The height of `text` wrapped at word boundaries within `width`.
int wrappedHeight(const QString& text, const QFont& font, int width)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, std::max(1, width), INT_MAX), Qt::TextWordWrap, text).height();
}

}  // namespace

LibraryButton::LibraryButton(Style style, QWidget* parent) : QAbstractButton(parent), style_(style)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // A row's title and detail wrap in a narrow panel rather than being cut.
    QSizePolicy policy(QSizePolicy::Expanding, style == Style::row ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(style == Style::row);
    setSizePolicy(policy);
    connect(&ThemeManager::shared(), &ThemeManager::currentThemeChanged, this, [this] {
        forgetMeasures();
        update();
    });
}

void LibraryButton::forgetMeasures()
{
    sizeHint_ = QSize();
    measured_.fill({});
}

bool LibraryButton::event(QEvent* event)
{
    // The texts' fonts follow the application's font.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) {
        forgetMeasures();
        updateGeometry();
    }
    return QAbstractButton::event(event);
}

LibraryButton::RowTextHeights LibraryButton::rowTextHeights(int width) const
{
    for (const Measured& m : measured_)
        if (m.width == width) return m.heights;
    const int textWidth = rowTextRect(width).width();
    Measured& m = measured_[nextMeasured_];
    nextMeasured_ = (nextMeasured_ + 1) % measured_.size();
    m.width = width;
    m.heights.title = wrappedHeight(title_, LibraryPalette::body(), textWidth);
    m.heights.detail = detail_.isEmpty() ? 0 : wrappedHeight(detail_, detailFont(), textWidth);
    return m.heights;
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
    if (sizeHint_.isValid()) return sizeHint_;
    if (style_ == Style::pill) {
        const QFontMetrics label(LibraryPalette::label());
        sizeHint_ = {16 + 14 + 8 + label.horizontalAdvance(title_) + 16, 10 + std::max(label.height(), 16) + 10};
        return sizeHint_;
    }
    const int width = 2 * rowPaddingX + 1 +
                      std::max(QFontMetrics(LibraryPalette::body()).horizontalAdvance(title_),
                               QFontMetrics(detailFont()).horizontalAdvance(detail_));
    sizeHint_ = {width, heightForWidth(width)};
    return sizeHint_;
}

QRect LibraryButton::rowTextRect(int width) const
{
    return QRect(rowPaddingX, rowPaddingY, std::max(1, width - 1 - 2 * rowPaddingX), 0);
}

int LibraryButton::heightForWidth(int width) const
{
    if (style_ != Style::row) return -1;
    const RowTextHeights heights = rowTextHeights(width);
    int height = rowPaddingY + heights.title + rowPaddingY + 3;
    if (!detail_.isEmpty()) height += rowTitleSpacing + heights.detail;
    return height;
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
    const QRect text = rowTextRect(width());
    const RowTextHeights heights = rowTextHeights(width());
    const int titleHeight = heights.title;
    painter.setFont(body());
    painter.setPen(color(c.textMain));
    painter.drawText(QRect(text.left(), text.top(), text.width(), titleHeight), Qt::AlignLeft | Qt::TextWordWrap,
                     title_);
    if (!detail_.isEmpty()) {
        const QFont small = detailFont();
        painter.setFont(small);
        painter.setPen(color(c.textMuted));
        painter.drawText(QRect(text.left(), text.top() + titleHeight + rowTitleSpacing, text.width(), heights.detail),
                         Qt::AlignLeft | Qt::TextWordWrap, detail_);
    }
}

}  // namespace vantrel
