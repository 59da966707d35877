#include "UI/Icons/KeyCapSymbol.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace vantrel::KeyCapSymbol {

namespace {

// The icon font has no shift key of its own: its nearest arrow is the caps
// lock's, a key of another meaning.
constexpr std::pair<std::string_view, const char*> keys[] = {
    {"command", "Ctrl"}, {"option", "Alt"}, {"shift", "Shift"}};

}  // namespace

QString keyName(std::string_view symbolName)
{
    for (const auto& [name, key] : keys)
        if (name == symbolName) return QString::fromLatin1(key);
    return {};
}

void paint(QPainter& painter, const QRectF& rect, const QString& keyName, const QColor& color, double size)
{
    if (keyName.isEmpty() || size <= 0) return;
    // The name as large as the cap lets it be, bold enough to read at the
    // size of a symbol; a narrow rectangle shrinks it to fit.
    const double capHeight = size * 0.8;
    const double padding = size * 0.16;
    const double widest = std::min(rect.width(), size * 1.7);
    QFont font;
    font.setWeight(QFont::DemiBold);
    double pixels = std::max(1.0, size * 0.44);
    font.setPixelSize(static_cast<int>(pixels));
    while (pixels > 1 && QFontMetricsF(font).horizontalAdvance(keyName) > widest - 2 * padding) {
        pixels -= 1;
        font.setPixelSize(static_cast<int>(pixels));
    }
    const double textWidth = QFontMetricsF(font).horizontalAdvance(keyName);
    const double capWidth = std::min(widest, std::max(capHeight, textWidth + 2 * padding));
    const double stroke = std::max(1.0, size * 0.07);
    const QRectF cap(rect.center().x() - capWidth / 2, rect.center().y() - capHeight / 2, capWidth, capHeight);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    const double radius = size * 0.18;
    outline.addRoundedRect(cap.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2), radius, radius);
    painter.strokePath(outline, QPen(color, stroke));
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(cap, Qt::AlignCenter, keyName);
    painter.restore();
}

}  // namespace vantrel::KeyCapSymbol
