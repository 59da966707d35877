#include "UI/Toolbar/MetricTile.h"

#include "Core/CountedNoun.h"
#include "UI/Icons/SymbolIcon.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace vantrel {

namespace {

constexpr double padding = 10;
constexpr double iconSize = 18;
constexpr double spacing = 8;

QFont valueFont() { return VTTheme::systemFont(16, QFont::DemiBold); }
QFont titleFont() { return VTTheme::systemFont(11); }

}  // namespace

MetricTile::MetricTile(std::string one, std::string many, std::string icon, QWidget* parent)
    : QWidget(parent),
      one_(std::move(one)),
      many_(std::move(many)),
      title_(QString::fromStdString(many_)),
      icon_(std::move(icon))
{
    setObjectName(title_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    observeTheme(this);
}

void MetricTile::setCount(std::size_t count)
{
    const QString value = QString::number(count);
    const QString title = QString::fromUtf8(nounFor(count, one_, many_));
    if (value == value_ && title == title_) return;
    value_ = value;
    title_ = title;
    update();
}

QSize MetricTile::sizeHint() const
{
    const double text = QFontMetricsF(valueFont()).height() + 1 + QFontMetricsF(titleFont()).height();
    return {120, static_cast<int>(text + 2 * padding + 0.5)};
}

void MetricTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    painter.fillPath(tile, VTTheme::withOpacity(VTTheme::textMain(), 0.06));
    painter.strokePath(tile, QPen(VTTheme::withOpacity(VTTheme::borderSubtle(), 0.5), 1));

    const QRectF inner = QRectF(rect()).adjusted(padding, padding, -padding, -padding);
    SymbolIcon::paint(painter, QRectF(inner.left(), inner.top(), iconSize, inner.height()), icon_, VTTheme::accent(),
                      iconSize);
    const double textLeft = inner.left() + iconSize + spacing;
    const double valueHeight = QFontMetricsF(valueFont()).height();
    painter.setPen(VTTheme::textMain());
    painter.setFont(valueFont());
    painter.drawText(QRectF(textLeft, inner.top(), inner.right() - textLeft, valueHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, value_);
    painter.setPen(VTTheme::textMuted());
    painter.setFont(titleFont());
    painter.drawText(QRectF(textLeft, inner.top() + valueHeight + 1, inner.right() - textLeft,
                            inner.height() - valueHeight - 1),
                     Qt::AlignLeft | Qt::AlignTop, title_);
}

}  // namespace vantrel
