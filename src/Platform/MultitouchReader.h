#pragma once

#include "Platform/TouchFrame.h"

#include <functional>

namespace vantrel {

// The raw touch frames of the touch surfaces the user may read, delivered
// one at a time on the main thread.
class MultitouchReader {
public:
    using FrameHandler = std::function<void(const TouchFrame& frame)>;

    virtual ~MultitouchReader() = default;
    // Starts listening; false when no surface could be opened.
    virtual bool start(FrameHandler handler) = 0;
    // Stops listening; touches still down are reported ended first.
    virtual void stop() = 0;
};

}  // namespace vantrel
