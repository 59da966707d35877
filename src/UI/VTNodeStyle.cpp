#include "UI/VTNodeStyle.h"

#include "UI/SoftShadow.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/VTTheme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {
QPainterPath cardShape(const QRectF& card)
{
    QPainterPath path;
    path.addRoundedRect(card, VTNodeStyle::cornerRadius, VTNodeStyle::cornerRadius);
    return path;
}
}  // namespace

QColor VTNodeStyle::statusGlowColor(NodeStatus status)
{
    switch (status) {
    case NodeStatus::idle: return Qt::white;
    case NodeStatus::active: return VTTheme::success();
    case NodeStatus::error: return VTTheme::error();
    case NodeStatus::disabled: return VTTheme::disabled();
    }
    return Qt::white;
}

QColor VTNodeStyle::borderColor() const
{
    return selected ? VTTheme::withOpacity(VTTheme::accent(), 0.9) : VTTheme::withOpacity(VTTheme::borderSubtle(), 0.3);
}

void VTNodeStyle::paintBackground(QPainter& painter, const QRectF& card) const
{
    const auto& effects = ThemeManager::shared().currentTheme().effects;
    const QPainterPath shape = cardShape(card);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    SoftShadow::paint(painter, shape, QColor::fromRgbF(0, 0, 0, static_cast<float>(effects.cardShadowOpacity)),
                      effects.cardShadowRadius, {0, 2});
    SoftShadow::paint(painter, shape,
                      VTTheme::withOpacity(statusGlowColor(status), effects.outerGlowOpacity * 1.5),
                      effects.outerGlowRadius * 1.2, {0, 0});

    VTTheme::paintGlassBackground(painter, shape, false);

    // Inner shading: darker towards the bottom; a radius of 0 draws none.
    if (effects.innerShadowRadius > 0) {
        QLinearGradient shading(card.topLeft(), card.bottomLeft());
        shading.setColorAt(0, QColor(0, 0, 0, 0));
        shading.setColorAt(1, QColor::fromRgbF(0, 0, 0, static_cast<float>(std::min(1.0, effects.innerShadowRadius / 100))));
        painter.fillPath(shape, shading);
    }
    painter.restore();
}

void VTNodeStyle::paintBorder(QPainter& painter, const QRectF& card) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = cardShape(card);
    painter.setClipPath(shape);  // the outer half of the stroke is cut off
    painter.strokePath(shape, QPen(borderColor(), borderWidth()));
    painter.restore();
}

}  // namespace vantrel
