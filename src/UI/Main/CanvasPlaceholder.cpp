#include "UI/Main/CanvasPlaceholder.h"

#include "UI/VTTheme.h"

#include <QPainter>

namespace vantrel {

CanvasPlaceholder::CanvasPlaceholder(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CanvasPlaceholder::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), VTTheme::bg()); }

}  // namespace vantrel
