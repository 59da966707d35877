#include "UI/WindowCommands.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace vantrel::WindowCommands {

void quit()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void addTo(QWidget* window)
{
    auto* close = new QAction(QStringLiteral("Close Window"), window);
    close->setShortcut(closeKeys);
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    auto* quitting = new QAction(QStringLiteral("Quit"), window);
    quitting->setShortcut(quitKeys);
    quitting->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(quitting, &QAction::triggered, window, &quit);
    window->addActions({close, quitting});
}

}  // namespace vantrel::WindowCommands
