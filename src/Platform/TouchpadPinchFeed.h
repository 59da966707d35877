#pragma once

#include "Platform/TouchpadGestureSource.h"

#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

class QObject;

namespace vantrel {

// The touchpad pinches of the application's own gesture source, for views
// that zoom with them: on X11, Qt delivers a pinch to the window under the
// pointer only through XInput 2.4 gesture events, which not every server
// sends. Main thread only.
class TouchpadPinchFeed {
public:
    using Phase = TouchpadGestureSource::Phase;
    // `magnification`: the change of scale since the previous event.
    using Listener = std::function<void(Phase phase, double magnification)>;

    static TouchpadPinchFeed& shared();

    // Hears every pinch until `owner` is destroyed.
    void listen(QObject* owner, Listener listener);
    void publish(Phase phase, double magnification);

private:
    std::vector<std::pair<QPointer<QObject>, Listener>> listeners_;
};

}  // namespace vantrel
