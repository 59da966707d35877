#include "Platform/Evdev/LibinputGestureSource.h"

#include "Platform/Evdev/InputNodeWatcher.h"
#include "Platform/Evdev/TouchpadLocator.h"

#include <QSocketNotifier>

#include <libinput.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vantrel {

namespace {

// libinput's deltas are in units of a 1000 dpi device.
constexpr double unitsPerInch = 1000;

int openRestricted(const char* path, int flags, void*)
{
    const int fd = ::open(path, flags | O_CLOEXEC);
    return fd < 0 ? -errno : fd;
}

void closeRestricted(int fd, void*)
{
    ::close(fd);
}

const libinput_interface deviceAccess = {openRestricted, closeRestricted};

}  // namespace

LibinputGestureSource::LibinputGestureSource(QStringList nodes, QObject* parent)
    : QObject(parent), nodes_(std::move(nodes))
{
}

LibinputGestureSource::~LibinputGestureSource()
{
    stop();
}

bool LibinputGestureSource::start(Handler handler)
{
    stop();
    handler_ = std::move(handler);
    if (!nodes_.isEmpty()) {
        // Fixed nodes: without one that opens there is nothing to listen to.
        context_ = libinput_path_create_context(&deviceAccess, nullptr);
        if (!context_) return false;
        for (const QString& node : nodes_) add(node);
        if (devices_.empty()) {
            stop();
            return false;
        }
    } else {
        context_ = libinput_path_create_context(&deviceAccess, nullptr);
        if (!context_) return false;
        watcher_ = new InputNodeWatcher(QString::fromLatin1(TouchpadLocator::defaultFolder), this);
        connect(watcher_, &InputNodeWatcher::nodesChanged, this, &LibinputGestureSource::rescan);
        rescan();
    }
    notifier_ = new QSocketNotifier(libinput_get_fd(context_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &LibinputGestureSource::dispatch);
    dispatch();  // the device-added events are already waiting
    return !devices_.empty();
}

void LibinputGestureSource::rescan()
{
    if (!context_) return;
    for (const QString& node : TouchpadLocator::touchpadNodes())
        if (!devices_.contains(node)) add(node);
}

bool LibinputGestureSource::add(const QString& node)
{
    libinput_device* device = libinput_path_add_device(context_, node.toLocal8Bit().constData());
    if (!device) return false;
    devices_[node] = device;
    return true;
}

void LibinputGestureSource::stop()
{
    delete watcher_;
    watcher_ = nullptr;
    devices_.clear();
    if (notifier_) {
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    if (context_) libinput_unref(context_);
    context_ = nullptr;
    scrollPhases_.reset();
}

void LibinputGestureSource::dispatch()
{
    if (!context_) return;
    libinput_dispatch(context_);
    while (libinput_event* event = libinput_get_event(context_)) {
        handle(event);
        libinput_event_destroy(event);
    }
}

void LibinputGestureSource::handle(libinput_event* event)
{
    using Kind = Event::Kind;
    const libinput_event_type type = libinput_event_get_type(event);
    if (!handler_ && type != LIBINPUT_EVENT_DEVICE_REMOVED) return;
    switch (type) {
    case LIBINPUT_EVENT_GESTURE_SWIPE_BEGIN:
        swipeX_ = swipeY_ = 0;
        handler_({Kind::swipe, Phase::began, 0, 0, 0});
        return;
    case LIBINPUT_EVENT_GESTURE_SWIPE_UPDATE: {
        libinput_event_gesture* gesture = libinput_event_get_gesture_event(event);
        const double dx = libinput_event_gesture_get_dx_unaccelerated(gesture) / unitsPerInch;
        const double dy = libinput_event_gesture_get_dy_unaccelerated(gesture) / unitsPerInch;
        swipeX_ += dx;
        swipeY_ += dy;
        handler_({Kind::swipe, Phase::changed, dx, dy, 0});
        return;
    }
    case LIBINPUT_EVENT_GESTURE_SWIPE_END: {
        const bool cancelled = libinput_event_gesture_get_cancelled(libinput_event_get_gesture_event(event));
        handler_({Kind::swipe, cancelled ? Phase::cancelled : Phase::ended, swipeX_, swipeY_, 0});
        return;
    }
    case LIBINPUT_EVENT_GESTURE_PINCH_BEGIN:
        lastScale_ = 1;
        handler_({Kind::pinch, Phase::began, 0, 0, 0});
        return;
    case LIBINPUT_EVENT_GESTURE_PINCH_UPDATE: {
        const double scale = libinput_event_gesture_get_scale(libinput_event_get_gesture_event(event));
        handler_({Kind::pinch, Phase::changed, 0, 0, scale - lastScale_});
        lastScale_ = scale;
        return;
    }
    case LIBINPUT_EVENT_GESTURE_PINCH_END: {
        const bool cancelled = libinput_event_gesture_get_cancelled(libinput_event_get_gesture_event(event));
        handler_({Kind::pinch, cancelled ? Phase::cancelled : Phase::ended, 0, 0, 0});
        return;
    }
    case LIBINPUT_EVENT_POINTER_SCROLL_FINGER: {
        libinput_event_pointer* pointer = libinput_event_get_pointer_event(event);
        const auto value = [&](libinput_pointer_axis axis) {
            return libinput_event_pointer_has_axis(pointer, axis) ? libinput_event_pointer_get_scroll_value(pointer, axis)
                                                                  : 0.0;
        };
        const double dx = value(LIBINPUT_POINTER_AXIS_SCROLL_HORIZONTAL);
        const double dy = value(LIBINPUT_POINTER_AXIS_SCROLL_VERTICAL);
        const Phase phase = scrollPhases_.next(dx, dy);
        if (phase != Phase::none) handler_({Kind::scroll, phase, dx, dy, 0});
        return;
    }
    case LIBINPUT_EVENT_DEVICE_REMOVED: {
        libinput_device* gone = libinput_event_get_device(event);
        std::erase_if(devices_, [gone](const auto& entry) { return entry.second == gone; });
        // A scroll cut short by the device going away never ends.
        scrollPhases_.reset();
        return;
    }
    default: return;
    }
}

}  // namespace vantrel
