#include "UI/Toolbar/PopoverFrame.h"

#include "UI/Toolbar/PopoverPlacement.h"
#include "UI/VTTheme.h"
#include "UI/WindowCommands.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace vantrel {

PopoverFrame::PopoverFrame(QWidget* content, QWidget* parent) : QFrame(parent, Qt::Popup)
{
    setAttribute(Qt::WA_NoMouseReplay);
    WindowCommands::addTo(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    content->setParent(this);
    layout->addWidget(content);
}

void PopoverFrame::popUpBelow(QWidget* anchor)
{
    adjustSize();
    move(PopoverPlacement::below(*anchor, size()));
    show();
}

void PopoverFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

void PopoverFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), VTTheme::panel());
    painter.setPen(VTTheme::withOpacity(VTTheme::borderSubtle(), 0.6));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace vantrel
