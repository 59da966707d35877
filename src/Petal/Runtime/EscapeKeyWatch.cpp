#include "Petal/Runtime/EscapeKeyWatch.h"

#include "Infrastructure/Time/Scheduler.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace vantrel {

namespace {

constexpr std::uint16_t escapeKeyCode = 53;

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
    const std::function<void()> action = action_;
    action();
    return true;
}

}  // namespace vantrel
