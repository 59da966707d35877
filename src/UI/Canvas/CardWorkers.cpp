#include "UI/Canvas/CardWorkers.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vantrel {

namespace {

// Threads of their own, not Qt's shared pool: the raster engine hands its
// large fills to that one. They stay once started, keeping their fonts and
// glyph caches warm from frame to frame, and end with the application.
QThreadPool* pool()
{
    static QPointer<QThreadPool> threads;
    if (!threads && QCoreApplication::instance()) {
        threads = new QThreadPool(QCoreApplication::instance());
        threads->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 0, 3));
        threads->setExpiryTimeout(-1);
    }
    return threads;
}

// A worker descheduled in the middle of a job holds the frame up until it
// runs again, a few milliseconds on a busy machine: more than the workers
// save. When this thread has had to wait that long (longer than a band of
// piled cards takes on a quiet machine), it works alone for a while before
// trying again.
constexpr auto longWait = std::chrono::milliseconds(4);
constexpr auto aloneFor = std::chrono::seconds(2);
std::atomic<std::chrono::steady_clock::rep> aloneUntil{0};

bool workingAlone()
{
    return std::chrono::steady_clock::now().time_since_epoch().count() < aloneUntil.load(std::memory_order_relaxed);
}

}  // namespace

// The jobs handed out one at a time to whichever thread asks first. A
// worker that starts after the last job was taken does nothing: the caller
// may have returned, and what the jobs point at be gone.
struct CardWorkers::State {
    std::size_t count = 0;
    std::function<Jobs()> worker;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex mutex;
    std::condition_variable finished;

    void run(const Jobs* here)
    {
        Jobs own;
        for (std::size_t i = next++; i < count; i = next++) {
            if (!here && !own) own = worker();
            (here ? *here : own)(i);
            if (++done == count) {
                const std::lock_guard<std::mutex> lock(mutex);
                finished.notify_all();
            }
        }
    }
};

CardWorkers::CardWorkers(std::size_t count, std::size_t perHelper, Jobs here, std::function<Jobs()> worker)
    : here_(std::move(here)), count_(count)
{
    QThreadPool* threads = count > 0 && count >= 2 * perHelper && !workingAlone() ? pool() : nullptr;
    const std::size_t wanted = perHelper > 0 ? count / perHelper - 1 : count;
    const int helpers = threads ? static_cast<int>(std::min<std::size_t>(threads->maxThreadCount(), wanted)) : 0;
    if (helpers <= 0) return;
    state_ = std::make_shared<State>();
    state_->count = count;
    state_->worker = std::move(worker);
    for (int i = 0; i < helpers; ++i) threads->start([state = state_] { state->run(nullptr); });
}

void CardWorkers::finish()
{
    if (!state_) {
        for (std::size_t i = 0; i < count_; ++i) here_(i);
        count_ = 0;
        return;
    }
    state_->run(&here_);
    const auto waiting = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(state_->mutex);
    state_->finished.wait(lock, [this] { return state_->done == count_; });
    lock.unlock();
    const auto now = std::chrono::steady_clock::now();
    if (now - waiting > longWait) aloneUntil = (now + aloneFor).time_since_epoch().count();
    state_.reset();
    count_ = 0;
}

}  // namespace vantrel
