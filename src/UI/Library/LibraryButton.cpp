#include "UI/Library/LibraryButton.h"

#include "UI/Library/LibraryPalette.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <climits>
#include <deque>
#include <utility>
#include <vector>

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

// The card of a button of `size`, painted once for each size, state and set
// of colours and then copied: filling and stroking the rounded shapes of a
// dozen cards (the fills large enough for the raster engine to hand them to
// the thread pool) cost more than their texts in the window's first paint.
QImage cardPicture(QSize size, qreal ratio, double radius, bool pressed)
{
    using namespace LibraryPalette;
    const auto& c = colors();
    const std::array<QRgba64, 4> colours{color(c.panelSoft).rgba64(), color(c.panel).rgba64(),
                                         color(c.accent).rgba64(), color(c.borderSubtle).rgba64()};
    struct Picture {
        QSize size;
        qreal ratio;
        double radius;
        bool pressed;
        std::array<QRgba64, 4> colours;
        QImage image;
    };
    static std::deque<Picture> pictures;  // main thread only, like every view
    for (const Picture& p : pictures)
        if (p.size == size && p.ratio == ratio && p.radius == radius && p.pressed == pressed && p.colours == colours)
            return p.image;
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintCard(painter, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -2.5), radius, pressed);
    painter.end();
    // The panel shows a few sizes (pills, rows of one or two lines, each
    // pressed or not); a resized panel makes new ones.
    constexpr std::size_t kept = 16;
    if (pictures.size() == kept) pictures.pop_front();
    pictures.push_back({size, ratio, radius, pressed, colours, image});
    return image;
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

// The height of one line of plain text in `font`, measured once per font.
int lineHeight(const QFont& font)
{
    static std::vector<std::pair<QString, int>> known;  // main thread only, like every view
    const QString key = font.key();
    for (const auto& [k, height] : known)
        if (k == key) return height;
    return known.emplace_back(key, wrappedHeight(QStringLiteral("Hg"), font, INT_MAX / 2)).second;
}

// A text every character of which the font has and that breaks no line:
// laid out in one line, it is one line of that font high.
bool plainLine(const QString& text, const QFontMetrics& metrics)
{
    for (const QChar c : text)
        if (c.isSurrogate() || c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || !metrics.inFont(c))
            return false;
    return true;
}

// `wrappedHeight`, without laying the text out where it is plain and fits
// into `width` with room to spare (a last glyph reaching past its advance
// never matters then). `advance` is the text's width in one line.
int textHeight(const QString& text, const QFont& font, int advance, int width)
{
    const QFontMetrics metrics(font);
    if (!text.isEmpty() && advance + metrics.averageCharWidth() <= width && plainLine(text, metrics))
        return lineHeight(font);
    return wrappedHeight(text, font, width);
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
    titleAdvance_ = detailAdvance_ = -1;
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
    measureAdvances();
    m.heights.title = textHeight(title_, LibraryPalette::body(), titleAdvance_, textWidth);
    m.heights.detail = detail_.isEmpty() ? 0 : textHeight(detail_, detailFont(), detailAdvance_, textWidth);
    return m.heights;
}

void LibraryButton::measureAdvances() const
{
    if (titleAdvance_ < 0) titleAdvance_ = QFontMetrics(LibraryPalette::body()).horizontalAdvance(title_);
    if (detailAdvance_ < 0) detailAdvance_ = QFontMetrics(detailFont()).horizontalAdvance(detail_);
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
    measureAdvances();
    const int width = 2 * rowPaddingX + 1 + std::max(titleAdvance_, detailAdvance_);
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

    const auto paintCardOf = [&](double radius) {
        painter.drawImage(QPointF(0, 0), cardPicture(size(), devicePixelRatioF(), radius, isDown()));
    };
    if (style_ == Style::pill) {
        paintCardOf(std::min(20.0, card.height() / 2));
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

    paintCardOf(10);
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
