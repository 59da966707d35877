#include "UI/WindowCommands.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace vantrel::WindowCommands {

namespace {

std::function<void(QWidget*)>& quitHandler()
{
    static std::function<void(QWidget*)> handler;
    return handler;
}

}  // namespace

void quit(QWidget* from)
{
    if (quitHandler()) {
        quitHandler()(from);
        return;
    }
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void setQuitHandler(std::function<void(QWidget* from)> handler) { quitHandler() = std::move(handler); }

void addTo(QWidget* window)
{
    auto* close = new QAction(QStringLiteral("Close Window"), window);
    close->setShortcut(closeKeys);
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    auto* quitting = new QAction(QStringLiteral("Quit"), window);
    quitting->setShortcut(quitKeys);
    quitting->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(quitting, &QAction::triggered, window, [window] { quit(window); });
    window->addActions({close, quitting});
}

}  // namespace vantrel::WindowCommands
