#include "Petal/Runtime/EscapeKeyWatch.h"

#include "Platform/Time/Scheduler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vantrel {

namespace {

constexpr std::uint16_t escapeKeyCode = 53;
// The global input and the window system deliver one key press on two
// connections, in either order; this far apart they are one press.
constexpr double samePressSeconds = 0.3;

}  // namespace

EscapeKeyWatch::EscapeKeyWatch(Scheduler& scheduler, GlobalInputSource& input, QObject* parent)
    : QObject(parent), scheduler_(scheduler), input_(input)
{
}

EscapeKeyWatch::~EscapeKeyWatch() { stop(); }

void EscapeKeyWatch::start(std::function<void()> action)
{
    stop();
    action_ = std::move(action);
    input_.addListener(this, GlobalInputSource::keys);
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

void EscapeKeyWatch::stop()
{
    if (!action_) return;
    action_ = nullptr;
    if (GlobalInputSource* source = listenedSource()) source->removeListener(this);
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void EscapeKeyWatch::keyPressed(const GlobalInputSource::KeyPress& key)
{
    if (key.keyCode != escapeKeyCode) return;
    // A window of ours holds the keyboard: the press reaches it as well,
    // and is handled there.
    if (QWidget::keyboardGrabber()) return;
    // An open menu of ours (the palette's colours) takes this Escape, or
    // already took it and closed.
    if (QApplication::activePopupWidget()) return;
    if (scheduler_.now() - menuTookEscapeAt_ < samePressSeconds) {
        menuTookEscapeAt_ = -1e300;
        return;
    }
    scheduler_.schedule(0, this, [this] {
        if (action_) {
            const std::function<void()> action = action_;
            action();
        }
    });
}

bool EscapeKeyWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape || !action_)
        return QObject::eventFilter(watched, event);
    // An open menu (the palette's colours) closes first.
    if (QApplication::activePopupWidget()) {
        menuTookEscapeAt_ = scheduler_.now();
        return QObject::eventFilter(watched, event);
    }
    const std::function<void()> action = action_;
    action();
    return true;
}

}  // namespace vantrel
