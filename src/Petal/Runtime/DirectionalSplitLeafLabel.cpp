#include "Petal/Runtime/DirectionalSplitLeafLabel.h"

#include "Petal/Runtime/PetalSkinPainter.h"
#include "Petal/Runtime/PetalTextBlock.h"
#include "UI/Icons/SymbolIcon.h"

#include <QPainter>

#include <algorithm>
#include <optional>

namespace vantrel {

namespace {

constexpr double spacing = 3;

}  // namespace

DirectionalSplitLeafLabel::Metrics DirectionalSplitLeafLabel::metrics() const
{
    const double d = diameter;
    return {std::max(0.22 * d, 13.0), std::max(0.16 * d, 10.0), std::max(0.12 * d, 8.0), std::max(1.3 * d, 70.0)};
}

std::string DirectionalSplitLeafLabel::symbolName() const { return entry.symbolName.value_or("circle.fill"); }

PetalPictureCache::Key DirectionalSplitLeafLabel::key(double devicePixelRatio, QPointF pixelPhase) const
{
    PetalPictureCache::Key key;
    key.add(QStringLiteral("split label"))
        .add(QString::fromStdString(symbolName()))
        .add(QString::fromStdString(entry.name))
        .add(QString::fromStdString(entry.subtitle.value_or(std::string())))
        .add(style.labelColor)
        .add(style.mutedLabelColor)
        .add(diameter)
        .add(devicePixelRatio)
        .add(pixelPhase.x())
        .add(pixelPhase.y());
    return key;
}

PetalPicture DirectionalSplitLeafLabel::picture(double devicePixelRatio, QPointF pixelPhase) const
{
    const Metrics m = metrics();
    QFont semibold;
    semibold.setWeight(QFont::DemiBold);
    const PetalTextBlock name =
        PetalTextBlock::fit(QString::fromStdString(entry.name), semibold, m.nameSize, m.maxWidth, 2, 0.72);
    std::optional<PetalTextBlock> sub;
    if (entry.subtitle && !entry.subtitle->empty())
        sub = PetalTextBlock::fit(QString::fromStdString(*entry.subtitle), QFont(), m.subtitleSize, m.maxWidth, 1, 1);
    double height = m.symbolSize + spacing + name.height();
    double width = std::max(name.width(), m.symbolSize);
    if (sub) {
        height += spacing + sub->height();
        width = std::max(width, sub->width());
    }
    const QColor label = PetalSkinPainter::paintColor(style.labelColor);
    const QColor muted = PetalSkinPainter::paintColor(style.mutedLabelColor);
    const std::string symbol = symbolName();
    auto draw = [&](QPainter& p) {
        double y = -height / 2;
        SymbolIcon::paint(p, QRectF(-m.symbolSize, y, 2 * m.symbolSize, m.symbolSize), symbol, label, m.symbolSize);
        y += m.symbolSize + spacing;
        name.paint(p, QPointF(0, y), label);
        y += name.height() + spacing;
        if (sub) sub->paint(p, QPointF(0, y), muted);
    };
    return PetalSkinPainter::render({}, {}, {QRectF(-width / 2, -height / 2, width, height), 1, devicePixelRatio, pixelPhase},
                                    draw);
}

}  // namespace vantrel
