#include "UI/Settings/ColorPickerButton.h"

#include "UI/VTTheme.h"

#include <QColorDialog>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

ColorPickerButton::ColorPickerButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Colour"));
    connect(this, &QAbstractButton::clicked, this, &ColorPickerButton::openDialog);
}

void ColorPickerButton::setColor(const QColor& color)
{
    if (color == color_) return;
    color_ = color;
    update();
}

void ColorPickerButton::openDialog()
{
    if (dialog_) return;
    dialog_ = new QColorDialog(color_, this);
    dialog_->setOption(QColorDialog::ShowAlphaChannel);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog_, &QColorDialog::colorSelected, this, &ColorPickerButton::colorPicked);
    dialog_->open();
}

void ColorPickerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath frame;
    frame.addRoundedRect(outer, 5, 5);
    painter.fillPath(frame, isDown() ? VTTheme::withOpacity(VTTheme::panelSoft(), 0.8) : VTTheme::panelSoft());
    painter.strokePath(frame, QPen(VTTheme::borderSubtle(), 1));
    QPainterPath well;
    well.addRoundedRect(outer.adjusted(4, 4, -4, -4), 3, 3);
    painter.fillPath(well, color_);
}

}  // namespace vantrel
