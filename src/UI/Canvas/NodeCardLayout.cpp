#include "UI/Canvas/NodeCardLayout.h"

#include "UI/Canvas/CanvasLook.h"
#include "UI/Canvas/CardTextCache.h"
#include "UI/Canvas/NodeCardContent.h"
#include "UI/Canvas/NodeCardSummary.h"
#include "UI/Canvas/PortGeometry.h"

#include <QFontMetricsF>

#include <algorithm>
#include <deque>

namespace vantrel {

namespace {

constexpr double headerSpacing = 8;
constexpr double iconTrailingSpace = 2;
constexpr double minimumGap = 8;
constexpr double badgeSize = 12;
constexpr double headerExtraBelow = 2;
constexpr double stackSpacing = 8;
constexpr double rowSpacing = 4;  // between the two rows of a sequence trigger
constexpr double pillPaddingX = 5;
constexpr double pillPaddingY = 2;
constexpr double pillInset = 6;

// The few header icons and kind badges, measured once: colour emoji glyphs
// are decoded from images, far too slow to repeat for every card of a large
// graph. The size is the text's advance and the font's line height.
struct FixedText {
    QString string;
    QFont font;
    NodeCardLayout::TextItem text;
    QSizeF size;
};

const FixedText& fixedText(const QString& string, const QFont& font)
{
    static std::deque<FixedText> texts;  // a few dozen at most; main thread only
    for (const FixedText& known : texts)
        if (known.string == string && known.font == font) return known;
    const QFontMetricsF metrics(font);
    return texts.emplace_back(FixedText{string, font, CardTextCache::line(string, font),
                                        QSizeF(metrics.horizontalAdvance(string), metrics.height())});
}

void measureLabel(NodeCardLayout& layout, const LabelDefinition& label, const CanvasLook& look)
{
    layout.isLabel = true;
    layout.labelText = QString::fromStdString(label.text);
    layout.labelFontSize = label.fontSize;
    const QFontMetricsF metrics(look.labelFont(label.fontSize));
    QRectF text = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, layout.labelText);
    text.setHeight(std::max(text.height(), metrics.height()));
    layout.labelTextRect = QRectF(NodeCardLayout::margin, NodeCardLayout::margin, text.width(), text.height());
    layout.size = QSizeF(text.width() + 2 * NodeCardLayout::margin, text.height() + 2 * NodeCardLayout::margin);
}

}  // namespace

NodeCardLayout NodeCardLayout::measure(const GraphNode& node, const CanvasLook& look)
{
    return measure(node, look, node.kind.get<LabelDefinition>() ? QStringList() : NodeCardSummary::rows(node.kind));
}

NodeCardLayout NodeCardLayout::measure(const GraphNode& node, const CanvasLook& look, const QStringList& rows)
{
    static std::uint64_t measurements = 0;  // main thread only, like every view
    NodeCardLayout layout;
    layout.serial = ++measurements;
    if (const auto* label = node.kind.get<LabelDefinition>()) {
        measureLabel(layout, *label, look);
        return layout;
    }
    const NodeKind::Type type = node.kind.type();
    layout.hasInputPort = NodeCardContent::hasInputPort(type);
    layout.hasOutputPort = NodeCardContent::hasOutputPort(type);

    // Header row: icon, title (wrapping), a gap that pushes the disabled
    // badge to the trailing edge.
    layout.iconText = NodeCardContent::icon(node.kind);
    const FixedText& icon = fixedText(layout.iconText, look.iconFont);
    const QSizeF iconSize = icon.size;
    const double titleWidth = NodeCardLayout::titleWidth(node, look);
    TextItem title = CardTextCache::wrapped(QString::fromStdString(node.kind.name()), look.fontBody, titleWidth);
    const QSizeF titleSize = title.size;
    const double headerHeight = std::max({iconSize.height(), titleSize.height(), node.enabled ? 0.0 : badgeSize});

    layout.icon = icon.text;
    layout.icon.origin = QPointF(margin, margin + (headerHeight - iconSize.height()) / 2);
    layout.title = std::move(title);
    layout.title.origin = QPointF(margin + iconSize.width() + iconTrailingSpace + headerSpacing,
                                  margin + (headerHeight - titleSize.height()) / 2);
    if (!node.enabled)
        layout.disabledBadgeRect = QRectF(margin + contentWidth - badgeSize, margin + (headerHeight - badgeSize) / 2,
                                          badgeSize, badgeSize);

    // Summary rows under the header.
    double y = margin + headerHeight + headerExtraBelow + stackSpacing;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0) y += rowSpacing;
        TextItem row = CardTextCache::wrapped(rows[i], look.summaryFont, contentWidth);
        row.origin = QPointF(margin, y);
        y += row.size.height();
        layout.rows.push_back(std::move(row));
    }
    layout.size = QSizeF(cardWidth, y + margin);

    // Kind badge in the bottom-right corner.
    layout.pillText = NodeCardContent::pill(node.kind);
    const FixedText& pill = fixedText(layout.pillText, look.pillFont);
    const QSizeF pillText = pill.size;
    layout.pillRect = QRectF(cardWidth - pillInset - pillText.width() - 2 * pillPaddingX,
                             layout.size.height() - pillInset - pillText.height() - 2 * pillPaddingY,
                             pillText.width() + 2 * pillPaddingX, pillText.height() + 2 * pillPaddingY);
    layout.pill = pill.text;
    layout.pill.origin = layout.pillRect.topLeft() + QPointF(pillPaddingX, pillPaddingY);
    return layout;
}

double NodeCardLayout::titleWidth(const GraphNode& node, const CanvasLook& look)
{
    const double badge = node.enabled ? 0 : headerSpacing + badgeSize;
    const double icon = fixedText(NodeCardContent::icon(node.kind), look.iconFont).size.width();
    return std::max(1.0, contentWidth - icon - iconTrailingSpace - headerSpacing - minimumGap - badge);
}

QPointF NodeCardLayout::topLeftFor(QPointF position) const
{
    // A label block has no ports to line up: it sits centred on its position.
    if (isLabel) return position - QPointF(size.width() / 2, size.height() / 2);
    return {position.x() - PortGeometry::nodeWidth / 2, position.y() - PortGeometry::nodeHeight / 2};
}

}  // namespace vantrel
