#include "UI/Canvas/NodeCardPainter.h"

#include "UI/Canvas/CanvasLook.h"
#include "UI/Canvas/NodeCardLayout.h"
#include "UI/Canvas/PortGeometry.h"
#include "UI/SoftShadow.h"
#include "UI/VTNodeStyle.h"
#include "UI/VTTheme.h"

#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace vantrel::NodeCardPainter {

namespace {

// Blur is drawn as a few widening, fading copies of the shape: close enough
// to a Gaussian at card sizes and cheap enough for thousands of cards.
constexpr int blurSteps = 3;

void softStroke(QPainter& p, const QRectF& rect, double radius, const QColor& colour, double width, double blur)
{
    if (colour.alphaF() <= 0) return;
    p.setBrush(Qt::NoBrush);
    for (int i = blurSteps; i >= 0; --i) {
        QColor c = colour;
        c.setAlphaF(colour.alphaF() * (i == 0 ? 0.5 : 0.5 / blurSteps));
        p.setPen(QPen(c, width + 2 * blur * i / blurSteps));
        p.drawRoundedRect(rect, radius, radius);
    }
}

void glassBackground(QPainter& p, const QRectF& rect, double radius)
{
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    VTTheme::paintGlassBackground(p, shape, false);
}

VTNodeStyle::NodeStatus styleStatus(Status status)
{
    switch (status) {
    case Status::idle: return VTNodeStyle::NodeStatus::idle;
    case Status::active: return VTNodeStyle::NodeStatus::active;
    case Status::error: return VTNodeStyle::NodeStatus::error;
    case Status::disabled: return VTNodeStyle::NodeStatus::disabled;
    }
    return VTNodeStyle::NodeStatus::idle;
}

void disabledBadge(QPainter& p, const QRectF& rect, const CanvasLook& look)
{
    p.setPen(Qt::NoPen);
    p.setBrush(CanvasLook::faded(look.textMuted, 0.7));
    p.drawEllipse(rect);
    QPen slash(look.panel, rect.width() * 0.14, Qt::SolidLine, Qt::RoundCap);
    p.setPen(slash);
    const double k = rect.width() * 0.25;
    p.drawLine(QPointF(rect.left() + k, rect.bottom() - k), QPointF(rect.right() - k, rect.top() + k));
}

void port(QPainter& p, QPointF centre, bool isInput, bool highlighted, const CanvasLook& look)
{
    const double r = PortGeometry::portRadius;
    const double glow = highlighted ? 5 : 3;
    QRadialGradient halo(centre, r + glow);
    halo.setColorAt(r / (r + glow), CanvasLook::faded(look.accent, highlighted ? 0.5 : 0.2));
    halo.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, r + glow, r + glow);

    const QColor fill = highlighted ? look.accent : CanvasLook::faded(look.textMain, isInput ? 0.85 : 0.95);
    p.setBrush(fill);
    p.setPen(QPen(look.borderSubtle, 1));
    p.drawEllipse(centre, r, r);
    if (highlighted) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(CanvasLook::faded(look.accent, 0.5), 2));
        p.drawEllipse(centre, r + 1, r + 1);
    }
}

void drawText(QPainter& p, const NodeCardLayout::TextItem& item, const QColor& colour,
              const GlyphFonts& fontFor = {})
{
    p.setPen(colour);
    for (const QGlyphRun& run : item.glyphs) {
        if (!fontFor) {
            p.drawGlyphRun(item.origin, run);
            continue;
        }
        QGlyphRun moved = run;
        moved.setRawFont(fontFor(run.rawFont()));
        p.drawGlyphRun(item.origin, moved);
    }
}

void paintLabel(QPainter& p, const NodeCardLayout& layout, const NodeCardVisual& visual, const CanvasLook& look)
{
    const QRectF rect(QPointF(0, 0), layout.size);
    const double r = NodeCardLayout::labelCornerRadius;
    p.setOpacity(visual.enabled ? 1.0 : 0.5);
    QPainterPath shape;
    shape.addRoundedRect(rect, r, r);
    SoftShadow::paint(p, shape, CanvasLook::faded(Qt::white, 0.2), 8, {0, 4});
    glassBackground(p, rect, r);
    p.setFont(look.labelFont(layout.labelFontSize));
    p.setPen(look.textMain);
    p.drawText(layout.labelTextRect, Qt::AlignLeft | Qt::AlignTop, layout.labelText);
    const double width = visual.selected ? 2 : 1;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(visual.selected ? CanvasLook::faded(look.accent, 0.7) : look.borderSubtle, width / 2));
    const double inset = width / 4;
    p.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), r - inset, r - inset);
    p.setOpacity(1.0);
}

}  // namespace

Status status(const NodeCardVisual& visual)
{
    if (!visual.enabled) return Status::disabled;
    return visual.fired ? Status::active : Status::idle;
}

double glowOpacity(const NodeCardVisual& visual)
{
    return std::min(1.0, 0.8 * std::clamp(visual.pulse, 0.0, 1.0) + (visual.selected ? 0.6 : 0.0));
}

void paintBase(QPainter& p, const NodeCardLayout& layout, const NodeCardVisual& visual, const CanvasLook&)
{
    const QRectF rect(QPointF(0, 0), layout.size);
    const double baseOpacity = p.opacity();
    p.setOpacity(baseOpacity * (visual.enabled ? 1.0 : 0.6));
    const VTNodeStyle style{visual.selected, styleStatus(status(visual))};
    style.paintBackground(p, rect);
    p.setOpacity(baseOpacity);
}

void paintContent(QPainter& p, const NodeCardLayout& layout, const NodeCardVisual& visual, const CanvasLook& look)
{
    paintIcon(p, layout, visual, look);
    paintTexts(p, layout, visual, look);
}

void paintIcon(QPainter& p, const NodeCardLayout& layout, const NodeCardVisual& visual, const CanvasLook& look)
{
    const double baseOpacity = p.opacity();
    p.setOpacity(baseOpacity * (visual.enabled ? 1.0 : 0.6));
    drawText(p, layout.icon, look.textMain);
    p.setOpacity(baseOpacity);
}

void paintTexts(QPainter& p, const NodeCardLayout& layout, const NodeCardVisual& visual, const CanvasLook& look,
                const GlyphFonts& fontFor)
{
    const double baseOpacity = p.opacity();
    p.setOpacity(baseOpacity * (visual.enabled ? 1.0 : 0.6));
    drawText(p, layout.title, look.textMain, fontFor);
    if (!layout.disabledBadgeRect.isEmpty()) disabledBadge(p, layout.disabledBadgeRect, look);
    for (const auto& row : layout.rows) drawText(p, row, look.textMuted, fontFor);
    p.setOpacity(baseOpacity);
}

void paintFrame(QPainter& p, const NodeCardLayout& layout, const NodeCardVisual& visual, const CanvasLook& look)
{
    const QRectF rect(QPointF(0, 0), layout.size);
    const double baseOpacity = p.opacity();
    p.setOpacity(baseOpacity * (visual.enabled ? 1.0 : 0.6));
    const VTNodeStyle style{visual.selected, styleStatus(status(visual))};
    style.paintBorder(p, rect);

    const double glow = glowOpacity(visual);
    if (glow > 0)
        softStroke(p, rect, NodeCardLayout::glowCornerRadius, CanvasLook::faded(Qt::white, glow), 3, 4);

    p.setPen(Qt::NoPen);
    p.setBrush(CanvasLook::faded(look.accentSoft, 0.15));
    p.drawRoundedRect(layout.pillRect, 4, 4);
    drawText(p, layout.pill, CanvasLook::faded(look.textMuted, 0.6));

    // Ports never fade with a disabled node.
    p.setOpacity(baseOpacity);
    if (layout.hasInputPort)
        port(p, NodeCardLayout::inputPortCentre(), true, visual.highlightInputPort || visual.hoveringInputPort, look);
    if (layout.hasOutputPort)
        port(p, NodeCardLayout::outputPortCentre(), false, visual.hoveringOutputPort, look);
}

void paint(QPainter& p, const NodeCardLayout& layout, const NodeCardVisual& visual, const CanvasLook& look)
{
    if (layout.isLabel) {
        paintLabel(p, layout, visual, look);
        return;
    }
    paintBase(p, layout, visual, look);
    paintContent(p, layout, visual, look);
    paintFrame(p, layout, visual, look);
}

}  // namespace vantrel::NodeCardPainter
