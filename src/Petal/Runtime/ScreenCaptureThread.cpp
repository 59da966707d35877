#include "Petal/Runtime/ScreenCaptureThread.h"

#include "Platform/ScreenCapture.h"

#include <chrono>
#include <cmath>

namespace vantrel {

ScreenCaptureThread::~ScreenCaptureThread() { stop(); }

void ScreenCaptureThread::start(ScreenCapture& capture, std::vector<std::uintptr_t> excludedWindows,
                                Interval interval, Turn turn, Opened opened, Failed failed)
{
    stop();
    {
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    thread_ = std::thread(&ScreenCaptureThread::run, this, std::ref(capture), std::move(excludedWindows),
                          std::move(interval), std::move(turn), std::move(opened), std::move(failed));
}

void ScreenCaptureThread::stop()
{
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool ScreenCaptureThread::isStopping() const
{
    std::lock_guard lock(mutex_);
    return stopping_;
}

void ScreenCaptureThread::run(ScreenCapture& capture, std::vector<std::uintptr_t> excluded, Interval interval,
                              Turn turn, Opened opened, Failed failed)
{
    std::string error;
    std::unique_ptr<ScreenCaptureSession> session = capture.open(excluded, error);
    // Stopped while opening: the session closes at once and nothing is told.
    if (isStopping()) return;
    if (!session) {
        opened(error.empty() ? std::string("the screen cannot be captured") : error);
        return;
    }
    opened(std::nullopt);

    using Clock = std::chrono::steady_clock;
    while (!isStopping()) {
        const Clock::time_point started = Clock::now();
        if (!turn(*session, error)) {
            if (!isStopping()) failed(error);
            return;
        }
        double seconds = interval();
        if (!std::isfinite(seconds) || seconds < 0.001) seconds = 0.001;
        const Clock::time_point next = started + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
        std::unique_lock lock(mutex_);
        wake_.wait_until(lock, next, [this] { return stopping_; });
    }
}

}  // namespace vantrel
