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

    // Draws the panel behind content that fills `rect`.
    void paint(QPainter& painter, const QRectF& rect) const;
};

}  // namespace vantrel
