#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QShortcut;
class QWidget;

namespace vantrel {

// A key combination that runs one command from every window of the
// application, whatever state the window is in. A window's own shortcut
// cannot promise that: Qt runs none in a window without it (a colour or file
// dialog, an open menu), and none at all in a window that a modal sheet
// blocks, although a click there makes it the active window and its keys
// come from there. So the keys are taken as Qt asks whether a shortcut may
// have them, before any shortcut; and in a blocked window, whose widgets Qt
// asks nothing, by a shortcut of the modal window in front, the one window
// whose shortcuts Qt still runs then. A widget that claims the keys for
// itself keeps them, as it keeps them from any shortcut (a Learn button
// while it listens, the drawing layer while it holds the keyboard).
class ApplicationKeyCommand : public QObject {
    Q_OBJECT

public:
    using Command = std::function<void(QWidget* window)>;

    // Runs `command` with the window the keys were typed in. Held on to by
    // `parent`; watches the application's keys while it exists.
    ApplicationKeyCommand(const QKeySequence& keys, Command command, QObject* parent);
    ~ApplicationKeyCommand() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool matches(const QKeyEvent& event) const;
    // Moves the blocked windows' shortcut to the modal window in front.
    void followModalWindow();

    QKeyCombination keys_;
    Command command_;
    // The press that follows keys acted on: swallowed, so that no widget
    // acts on it a second time.
    bool swallowPress_ = false;
    QPointer<QShortcut> blockedWindowsKeys_;
};

}  // namespace vantrel
