#include "App/DeferredStartUp.h"

#include "Platform/Time/Scheduler.h"

#include <QEvent>
#include <QTimer>

namespace vantrel {

DeferredStartUp::DeferredStartUp(Scheduler& scheduler, QObject* parent) : QObject(parent), scheduler_(scheduler)
{
    // A turn of the event loop that comes before any main window opened.
    QTimer::singleShot(0, this, [this] {
        if (!waiting_) end();
    });
}

void DeferredStartUp::add(std::function<void()> work)
{
    if (abandoned_) return;
    if (ended_)
        work();
    else
        work_.push_back(std::move(work));
}

void DeferredStartUp::waitFor(QObject* window)
{
    if (ended_ || waiting_) return;
    waiting_ = true;
    window_ = window;
    window->installEventFilter(this);
    // Never from inside the window's destructor: the work would meet a
    // window that is half gone (the welcome card would be shown on it).
    connect(window, &QObject::destroyed, this, &DeferredStartUp::end, Qt::QueuedConnection);
    scheduler_.schedule(patienceSeconds, this, [this] { end(); });
}

void DeferredStartUp::abandon()
{
    abandoned_ = true;
    ended_ = true;
    work_.clear();
    if (window_) window_->removeEventFilter(this);
}

bool DeferredStartUp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Paint) {
        window_->removeEventFilter(this);
        // After this paint has reached the window system.
        QTimer::singleShot(0, this, &DeferredStartUp::end);
    }
    return QObject::eventFilter(watched, event);
}

void DeferredStartUp::end()
{
    if (ended_) return;
    ended_ = true;
    if (window_) window_->removeEventFilter(this);
    // Work may add more work; it runs at once now.
    std::vector<std::function<void()>> work = std::move(work_);
    work_.clear();
    for (auto& task : work) {
        // A task may begin quitting (a card closed by a signal's quit).
        if (abandoned_) return;
        task();
    }
}

}  // namespace vantrel
