#pragma once

#include <QImage>

#include <memory>
#include <mutex>

namespace vantrel {

// One lens picture, ready to be shown: the enlarged part of the screen at
// the lens's size in device pixels.
struct ZoomFrame {
    QImage image;
    QSize capturedSize;  // the device pixels the capture read for it
};

// Hands lens pictures from the capture thread to the lens window: it holds
// only the newest (latest wins, older ones are dropped). The lock is held
// only to swap or read the reference; a frame taken stays in the mailbox,
// so it can be drawn again.
class ZoomFrameMailbox {
public:
    void store(std::shared_ptr<const ZoomFrame> frame)
    {
        std::lock_guard lock(mutex_);
        latest_ = std::move(frame);
    }
    std::shared_ptr<const ZoomFrame> latest() const
    {
        std::lock_guard lock(mutex_);
        return latest_;
    }
    void clear() { store(nullptr); }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const ZoomFrame> latest_;
};

}  // namespace vantrel
