#include "App/SceneWindow.h"

#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QPainter>

namespace vantrel {

SceneWindow::SceneWindow(const QString& id, const QString& title, QSize defaultSize, QWidget* parent)
    : QWidget(parent, Qt::Window), id_(id)
{
    setObjectName(id);
    setWindowTitle(title);
    resize(defaultSize);
    observeTheme(this);
}

void SceneWindow::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), VTTheme::panel()); }

}  // namespace vantrel
