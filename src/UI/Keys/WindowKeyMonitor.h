#pragma once

#include "UI/Keys/VirtualKeyPress.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <utility>

class QKeyEvent;
class QWidget;

namespace vantrel {

// Sees the application's key events before any widget does, like a local
// key monitor, but only those meant for the window that shows `owner`, and
// only while that window is the active one: the shortcuts of one editor
// never act on another window's graph. The monitor is a child of its owner,
// so it goes away with the widget it serves. A key it acts on also wins
// over the window's menu shortcuts, as a monitor that sees keys first would.
class WindowKeyMonitor : public QObject {
    Q_OBJECT

public:
    enum class Phase { down, up };
    // Returns true to swallow the event, false to pass it on unchanged.
    using Handler = std::function<bool(Phase phase, const VirtualKeyPress& key, const QKeyEvent& event)>;

    WindowKeyMonitor(QWidget* owner, Handler handler);
    ~WindowKeyMonitor() override;

    // True while a widget that takes typed text (a text field, an editable
    // menu, a spin box, a text view) has the keyboard focus: the editing
    // shortcuts yield to typing then.
    static bool textInputHasFocus();
    static bool takesTypedText(const QWidget* widget);
    // Whether the focus widget claims `event`'s key for itself, as a widget
    // claims a key from the window's shortcuts (a field with an edit that
    // Escape takes back): it is asked as Qt asks before any shortcut.
    static bool focusWidgetClaims(const QKeyEvent& event);
    // The same for `widget` (and the widgets it lies in).
    static bool claims(QWidget* widget, const QKeyEvent& event);
    // While a widget is asked: what it is asked is no key typed.
    static bool isAsking() { return asking_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> owner_;
    Handler handler_;
    // A key acted on when the window asked whether it overrides a shortcut:
    // its key press, which follows, is swallowed without a second run.
    std::optional<std::pair<int, Qt::KeyboardModifiers>> swallowPress_;
    // Set while the focus widget is asked whether it claims a key: no
    // monitor acts on that question.
    static bool asking_;
};

}  // namespace vantrel
