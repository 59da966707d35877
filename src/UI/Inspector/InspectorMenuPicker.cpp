#include "UI/Inspector/InspectorMenuPicker.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/Inspector/InspectorStyle.h"
#include "UI/VTTheme.h"

#include <QPainter>
#include <QWheelEvent>

namespace vantrel {

InspectorMenuPicker::InspectorMenuPicker(QWidget* parent) : QComboBox(parent)
{
    InspectorStyle::styleMenuPicker(this);
}

void InspectorMenuPicker::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    // The menu's chevron, which the themed style sheet leaves out.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    SymbolIcon::paint(painter, QRectF(width() - 22, 0, 16, height()), "chevron.down", VTTheme::textMuted(), 16);
}

void InspectorMenuPicker::wheelEvent(QWheelEvent* event)
{
    // Left to the scroll area that holds the picker.
    event->ignore();
}

}  // namespace vantrel
