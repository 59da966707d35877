#include "UI/Keys/ApplicationKeyCommand.h"

#include "UI/Keys/WindowKeyMonitor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include <utility>

namespace vantrel {

ApplicationKeyCommand::ApplicationKeyCommand(const QKeySequence& keys, Command command, QObject* parent)
    : QObject(parent), keys_(keys[0]), command_(std::move(command))
{
    QCoreApplication::instance()->installEventFilter(this);
    followModalWindow();
}

ApplicationKeyCommand::~ApplicationKeyCommand()
{
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    delete blockedWindowsKeys_;
}

bool ApplicationKeyCommand::matches(const QKeyEvent& event) const
{
    // Exactly these keys, as a shortcut matches them: with Shift added they
    // are other keys.
    return event.keyCombination() == keys_;
}

void ApplicationKeyCommand::followModalWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (blockedWindowsKeys_ && blockedWindowsKeys_->parent() == modal) return;
    delete blockedWindowsKeys_;
    if (!modal) return;
    // An application shortcut, for the keys come from another window. It
    // never meets a window's own shortcut for the keys: Qt looks for
    // shortcuts only where the keys were not taken above, in a blocked
    // window, and runs none of that window's.
    blockedWindowsKeys_ = new QShortcut(
        QKeySequence(keys_), modal, this,
        [this, modal] {
            // Typed in the blocked window that is the active one.
            QWidget* window = QApplication::activeWindow();
            command_(window ? window : modal);
        },
        Qt::ApplicationShortcut);
    blockedWindowsKeys_->setAutoRepeat(false);
}

bool ApplicationKeyCommand::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked) followModalWindow();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || WindowKeyMonitor::isAsking()
        || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (type == QEvent::KeyPress) return std::exchange(swallowPress_, false) && matches(key);
    if (!matches(key)) return false;

    auto* widget = static_cast<QWidget*>(watched);
    if (WindowKeyMonitor::claims(widget, key)) return false;
    event->accept();
    swallowPress_ = true;
    // Held down, the keys run the command once.
    if (!key.isAutoRepeat()) command_(widget->window());
    return true;
}

}  // namespace vantrel
