#include "Platform/TouchpadPinchFeed.h"

#include <QObject>

namespace vantrel {

TouchpadPinchFeed& TouchpadPinchFeed::shared()
{
    static TouchpadPinchFeed feed;
    return feed;
}

void TouchpadPinchFeed::listen(QObject* owner, Listener listener)
{
    listeners_.emplace_back(owner, std::move(listener));
}

void TouchpadPinchFeed::publish(Phase phase, double magnification)
{
    std::erase_if(listeners_, [](const auto& entry) { return entry.first.isNull(); });
    // A copy: a listener may add another while it is told.
    const auto listeners = listeners_;
    for (const auto& [owner, listener] : listeners)
        if (owner) listener(phase, magnification);
}

}  // namespace vantrel
