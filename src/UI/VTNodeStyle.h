#pragma once

#include <QColor>

class QPainter;
class QRectF;

namespace vantrel {

// The node card's look on the canvas: glass background with inner shading,
// a border that shows selection, a status glow and a card shadow, all in the
// current theme's colours and effects.
struct VTNodeStyle {
    enum class NodeStatus { idle, active, error, disabled };

    static constexpr double cornerRadius = 12;

    bool selected = false;
    NodeStatus status = NodeStatus::idle;

    // Glow colour: idle white (whatever the theme), active `success`, error
    // `error`, disabled `disabled`.
    static QColor statusGlowColor(NodeStatus status);
    QColor borderColor() const;
    double borderWidth() const { return selected ? 2.5 : 1.5; }

    // Shadow, glow, glass and inner shading: drawn before the card's content.
    void paintBackground(QPainter& painter, const QRectF& card) const;
    // The border: drawn after the content.
    void paintBorder(QPainter& painter, const QRectF& card) const;
};

}  // namespace vantrel
