#pragma once

#include "Core/GraphNode.h"

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace vantrel {

struct CanvasLook;

// The measured layout of one node card, in points of the unscaled card with
// its origin at the card's top-left corner. A card is 220 wide and as tall as
// its content; a label block takes the size of its text plus margins.
//
// Every card with ports is placed with its top edge 35 above the node's
// position and its left edge 110 left of it, so that the ports drawn 15
// below the top edge lie exactly where cables end and where port hits are
// tested, whatever the card's height. A label block is centred on its
// position.
struct NodeCardLayout {
    static constexpr double cardWidth = 220;
    static constexpr double margin = 12;
    static constexpr double contentWidth = cardWidth - 2 * margin;
    static constexpr double portInset = 8;     // port centre from the side edge
    static constexpr double portTopOffset = 15;  // port centre from the top edge
    static constexpr double cardCornerRadius = 12;
    static constexpr double glowCornerRadius = 16;
    static constexpr double labelCornerRadius = 8;

    // Text laid out once, as positioned glyphs: a card is drawn at any zoom
    // without laying its text out again.
    struct TextItem {
        QList<QGlyphRun> glyphs;  // relative to the text's top-left corner
        QSizeF size;
        QPointF origin;  // top-left of the text
    };

    bool isLabel = false;
    QSizeF size;
    // Different for every measurement: drawings made from a layout can
    // tell when it was measured again.
    std::uint64_t serial = 0;

    // Cards of every kind but label.
    TextItem icon;
    QString iconText;
    TextItem title;
    std::vector<TextItem> rows;
    TextItem pill;
    QString pillText;
    QRectF pillRect;
    QRectF disabledBadgeRect;  // empty for an enabled node
    bool hasInputPort = false;
    bool hasOutputPort = false;

    // Label blocks.
    QString labelText;
    double labelFontSize = 16;
    QRectF labelTextRect;

    static NodeCardLayout measure(const GraphNode& node, const CanvasLook& look);
    // The same with the node's summary rows already made (NodeCardSummary).
    static NodeCardLayout measure(const GraphNode& node, const CanvasLook& look, const QStringList& rows);

    // The width a card's title wraps within.
    static double titleWidth(const GraphNode& node, const CanvasLook& look);

    // The card's top-left corner in model space for a node at `position`.
    QPointF topLeftFor(QPointF position) const;
    // The card's rectangle in model space.
    QRectF modelRect(QPointF position) const { return {topLeftFor(position), size}; }

    static QPointF inputPortCentre() { return {portInset, portTopOffset}; }
    static QPointF outputPortCentre() { return {cardWidth - portInset, portTopOffset}; }
};

}  // namespace vantrel
