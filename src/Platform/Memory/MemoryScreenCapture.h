#pragma once

#include "Platform/ScreenCapture.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace vantrel {

// A screen in memory: a picture of the desktop that a test paints (global
// device pixels from its top-left corner), scripted access, and counters of
// what the capture was asked to do. Sessions may be opened and used on
// other threads.
class MemoryScreenCapture final : public ScreenCapture {
public:
    MemoryScreenCapture();
    ~MemoryScreenCapture() override;

    bool access = true;          // what hasAccess() answers
    bool grantedOnRequest = false;
    // Runs on the capture thread at the start of open(), e.g. to hold it
    // there; then, when set, `openError` fails the open.
    std::function<void()> whileOpening;
    std::string openError;

    void setDesktop(const QImage& desktop);

    bool hasAccess() override { return access; }
    bool requestAccess() override
    {
        ++accessRequests;
        if (grantedOnRequest) access = true;
        return access;
    }
    std::unique_ptr<ScreenCaptureSession> open(const std::vector<std::uintptr_t>& excludedWindows,
                                               std::string& error) override;

    std::atomic<int> accessRequests{0};
    std::atomic<int> opens{0};         // open() calls begun
    std::atomic<int> liveSessions{0};  // sessions not yet closed
    std::atomic<int> captures{0};
    std::vector<std::uintptr_t> lastExcluded() const;
    QRect lastArea() const;

private:
    class Session;

    mutable std::mutex mutex_;
    QImage desktop_;
    std::vector<std::uintptr_t> lastExcluded_;
    QRect lastArea_;
};

}  // namespace vantrel
