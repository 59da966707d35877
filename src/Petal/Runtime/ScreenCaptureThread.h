#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vantrel {

class ScreenCapture;
class ScreenCaptureSession;

// A thread of its own that opens a screen capture and then takes a turn
// with it at a steady rate until it is stopped. Its callbacks run on that
// thread; they hand what the main thread needs over themselves.
class ScreenCaptureThread {
public:
    // One turn with the open session; false, with `error`, ends the thread.
    using Turn = std::function<bool(ScreenCaptureSession& session, std::string& error)>;
    // After opening: none when the session is open, else why not.
    using Opened = std::function<void(const std::optional<std::string>& failure)>;
    // After a turn failed, with its error.
    using Failed = std::function<void(const std::string& error)>;
    // Seconds from one turn's start to the next's; asked before each wait.
    using Interval = std::function<double()>;

    ScreenCaptureThread() = default;
    ScreenCaptureThread(const ScreenCaptureThread&) = delete;
    ScreenCaptureThread& operator=(const ScreenCaptureThread&) = delete;
    ~ScreenCaptureThread();

    // Starts the thread (after stopping one that runs).
    void start(ScreenCapture& capture, std::vector<std::uintptr_t> excludedWindows, Interval interval, Turn turn,
               Opened opened, Failed failed);
    // Asks the thread to end and waits until it has closed its session and
    // ended; nothing of it runs after this returns. Safe when not running.
    void stop();
    bool isRunning() const { return thread_.joinable(); }
    // Has stop() been asked for?
    bool isStopping() const;

private:
    void run(ScreenCapture& capture, std::vector<std::uintptr_t> excluded, Interval interval, Turn turn,
             Opened opened, Failed failed);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace vantrel
