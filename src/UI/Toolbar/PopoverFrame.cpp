#include "UI/Toolbar/PopoverFrame.h"

#include "UI/ThemeObserver.h"
#include "UI/Toolbar/PopoverPlacement.h"
#include "UI/VTTheme.h"
#include "UI/WindowCommands.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vantrel {

PopoverFrame::PopoverFrame(QWidget* content, QWidget* parent)
    : QFrame(parent, Qt::Popup), content_(content), scroll_(new QScrollArea(this))
{
    setAttribute(Qt::WA_NoMouseReplay);  // the click outside that closes it does nothing else
    WindowCommands::addTo(this);
    // The content scrolls only where the screen makes the popover shorter
    // than the content; the card's own backdrop shows through.
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);  // the content's controls keep the keyboard as before
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    themeScrollBars(scroll_);
    scroll_->setWidget(content);
    content->setAutoFillBackground(false);  // setWidget turned it on
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
}

QSize PopoverFrame::sizeHint() const
{
    // The scroll area's own hint is capped at a few lines of text.
    return content_->sizeHint().expandedTo(content_->minimumSize()).boundedTo(content_->maximumSize());
}

void PopoverFrame::popUpAt(QWidget* anchor)
{
    const QSize natural = sizeHint();
    const auto placed = PopoverPlacement::place(*anchor, natural, scroll_->verticalScrollBar()->sizeHint().width());
    // Known before it shows, so that no bar comes and goes while it lays out.
    scroll_->setVerticalScrollBarPolicy(placed.frame.height() < natural.height() ? Qt::ScrollBarAlwaysOn
                                                                                 : Qt::ScrollBarAlwaysOff);
    setGeometry(placed.frame);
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
