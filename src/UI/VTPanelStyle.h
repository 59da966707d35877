#pragma once

class QPainter;
class QRectF;

namespace vantrel {

// The application's panel look (toolbar buttons, inspector section cards):
// the `panel` colour under an accent sheen and a top highlight, clipped to a
// rounded rectangle, outlined in `borderSubtle` at 0.4 and casting a shadow.
struct VTPanelStyle {
    double cornerRadius = 10;
    double shadowRadius = 8;
    double shadowY = 4;

    // Draws the panel behind content that fills `rect`: its shadow, then its body.
    void paint(QPainter& painter, const QRectF& rect) const;
    // The two halves, for a panel whose shadow falls outside its own widget
    // and is therefore drawn by the parent.
    void paintShadow(QPainter& painter, const QRectF& rect) const;
    void paintBody(QPainter& painter, const QRectF& rect) const;
};

}  // namespace vantrel
