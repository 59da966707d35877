#include "UI/Settings/ColorSwatch.h"

#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

ColorSwatch::ColorSwatch(QSize size, QWidget* parent) : QWidget(parent), size_(size)
{
    setFixedSize(size_);
}

void ColorSwatch::setColor(const QColor& color)
{
    if (color == color_) return;
    color_ = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(shape, color_);
    painter.strokePath(shape, QPen(VTTheme::borderSubtle(), 1));
}

}  // namespace vantrel
