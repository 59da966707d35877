#include "Petal/Runtime/PetalLeafLabel.h"

#include "Petal/Models/PetalAppearance.h"
#include "Petal/Models/PetalFlowerStyle.h"
#include "Petal/Models/PetalLeaf.h"
#include "Petal/Runtime/PetalFlowerGeometry.h"
#include "Petal/Runtime/PetalLabelLegibility.h"
#include "Petal/Runtime/PetalSkinPainter.h"
#include "Petal/Runtime/PetalTextBlock.h"
#include "UI/Icons/SymbolIcon.h"

#include <QPainter>

#include <algorithm>

namespace vantrel {

namespace {

constexpr double spacing = 3;

}  // namespace

PetalLeafLabel PetalLeafLabel::of(const PetalLeaf& leaf, int index, int count, bool highlighted, int entryIndex,
                                  const PetalAppearance& appearance, const PetalFlowerStyle& style)
{
    PetalLeafLabel label;
    label.symbolName = leaf.symbolName ? *leaf.symbolName : PetalFlowerGeometry::defaultSymbol(index, count);
    label.title = leaf.label;
    if (highlighted) {
        const std::vector<PetalEntry> entries = leaf.module.entries();
        if (!entries.empty()) {
            const auto last = static_cast<int>(entries.size()) - 1;
            label.title = entries[static_cast<std::size_t>(std::clamp(entryIndex, 0, last))].name;
        }
    }
    label.symbolSize = appearance.symbolSize * (highlighted ? 1.25 : 1.0);
    label.fontSize = appearance.labelFontSize * (highlighted ? 1.15 : 1.0);
    label.weight = PetalFlowerGeometry::labelWeight(appearance.labelFontWeight);
    label.maxLines = highlighted ? 3 : 1;
    label.minimumScale = highlighted ? 0.7 : 0.85;
    label.maxWidth = highlighted ? 110 : 72;
    label.color = style.labelColor;
    return label;
}

PetalPictureCache::Key PetalLeafLabel::key(double devicePixelRatio, QPointF pixelPhase) const
{
    PetalPictureCache::Key key;
    key.add(QStringLiteral("leaf label"))
        .add(QString::fromStdString(symbolName))
        .add(QString::fromStdString(title))
        .add(symbolSize)
        .add(fontSize)
        .add(static_cast<int>(weight))
        .add(maxLines)
        .add(minimumScale)
        .add(maxWidth)
        .add(color)
        .add(devicePixelRatio)
        .add(pixelPhase.x())
        .add(pixelPhase.y());
    return key;
}

PetalPicture PetalLeafLabel::picture(double devicePixelRatio, QPointF pixelPhase) const
{
    QFont font;
    font.setWeight(weight);
    const PetalTextBlock text =
        PetalTextBlock::fit(QString::fromStdString(title), font, fontSize, maxWidth, maxLines, minimumScale);
    const double height = symbolSize + spacing + text.height();
    const double width = std::max(text.width(), symbolSize);
    const QColor paint = PetalSkinPainter::paintColor(color);
    const std::string symbol = symbolName;
    const double size = symbolSize;
    auto draw = [&](QPainter& p) {
        const double top = -height / 2;
        SymbolIcon::paint(p, QRectF(-size, top, 2 * size, size), symbol, paint, size);
        text.paint(p, QPointF(0, top + size + spacing), paint);
    };
    PetalSkinRecipe halo;
    halo.shadows = PetalLabelLegibility::shadows();
    return PetalSkinPainter::render(halo, {}, {QRectF(-width / 2, -height / 2, width, height), 1, devicePixelRatio, pixelPhase},
                                    draw);
}

}  // namespace vantrel
