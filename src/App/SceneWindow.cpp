#include "App/SceneWindow.h"

#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"
#include "UI/WindowCommands.h"
#include "UI/WindowPlacement.h"

#include <QPainter>
#include <QVBoxLayout>

namespace vantrel {

SceneWindow::SceneWindow(const QString& id, const QString& title, QSize defaultSize, QWidget* parent)
    : QWidget(parent, Qt::Window), id_(id)
{
    setObjectName(id);
    setWindowTitle(title);
    resize(defaultSize);
    WindowPlacement::fitOnFirstShow(*this);
    observeTheme(this);
    WindowCommands::addTo(this);
}

void SceneWindow::setContent(QWidget* content)
{
    if (!layout()) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
    }
    if (content_) {
        layout()->removeWidget(content_);
        delete content_;
    }
    content_ = content;
    layout()->addWidget(content_);
}

void SceneWindow::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), VTTheme::panel()); }

}  // namespace vantrel
