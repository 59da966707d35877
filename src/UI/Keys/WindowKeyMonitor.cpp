#include "UI/Keys/WindowKeyMonitor.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QWidget>

namespace vantrel {

WindowKeyMonitor::WindowKeyMonitor(QWidget* owner, Handler handler)
    : QObject(owner), owner_(owner), handler_(std::move(handler))
{
    qApp->installEventFilter(this);
}

WindowKeyMonitor::~WindowKeyMonitor()
{
    if (qApp) qApp->removeEventFilter(this);
}

bool WindowKeyMonitor::takesTypedText(const QWidget* widget)
{
    // Item views take letters only to search their rows.
    if (!widget || qobject_cast<const QAbstractItemView*>(widget)) return false;
    // Qt marks every widget that takes typed text for the input method: line
    // edits, editable combo boxes, spin boxes and editable text views. Text
    // fields and text views that are read-only still take selection and copy
    // keys, and a key-sequence field takes every key as what it records.
    return widget->testAttribute(Qt::WA_InputMethodEnabled) || qobject_cast<const QLineEdit*>(widget)
           || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
           || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QKeySequenceEdit*>(widget);
}

bool WindowKeyMonitor::textInputHasFocus() { return takesTypedText(QApplication::focusWidget()); }

bool WindowKeyMonitor::asking_ = false;

bool WindowKeyMonitor::focusWidgetClaims(const QKeyEvent& event)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && claims(focus, event);
}

bool WindowKeyMonitor::claims(QWidget* widget, const QKeyEvent& event)
{
    QKeyEvent question(QEvent::ShortcutOverride, event.key(), event.modifiers(), event.nativeScanCode(),
                       event.nativeVirtualKey(), event.nativeModifiers(), event.text(), event.isAutoRepeat(),
                       static_cast<quint16>(event.count()));
    question.ignore();
    const QScopedValueRollback asking(asking_, true);
    QCoreApplication::sendEvent(widget, &question);
    return question.isAccepted();
}

bool WindowKeyMonitor::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    const bool override = type == QEvent::ShortcutOverride;
    const bool down = type == QEvent::KeyPress || override;
    if ((!down && type != QEvent::KeyRelease) || asking_ || !owner_ || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);

    QWidget* window = owner_->window();
    auto* target = static_cast<QWidget*>(watched);
    // A disabled owner (under a sheet) acts on no key.
    if (target->window() != window || QApplication::activeWindow() != window || !owner_->isVisible()
        || !owner_->isEnabled())
        return QObject::eventFilter(watched, event);

    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress && swallowPress_) {
        const bool same = swallowPress_->first == keyEvent->key() && swallowPress_->second == keyEvent->modifiers();
        swallowPress_.reset();
        if (same) return true;
    }
    const auto key = VirtualKeyPress::from(*keyEvent);
    if (!key) return QObject::eventFilter(watched, event);
    const bool swallow = handler_(down ? Phase::down : Phase::up, *key, *keyEvent);
    if (override && swallow) {
        event->accept();
        swallowPress_ = std::make_pair(keyEvent->key(), keyEvent->modifiers());
    }
    return swallow;
}

}  // namespace vantrel
