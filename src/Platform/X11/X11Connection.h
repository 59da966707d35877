#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

struct _XDisplay;
union _XEvent;

class QSocketNotifier;

namespace vantrel {

// One Xlib connection of our own, serviced on the main thread: a socket
// notifier drains its events (which also keeps the server's MappingNotify
// events from piling up). Works when Qt itself runs offscreen.
class X11Connection : public QObject {
    Q_OBJECT

public:
    using EventHandler = std::function<void(const _XEvent& event)>;

    // Opens `displayName` (empty: $DISPLAY); nullptr when that fails.
    static std::unique_ptr<X11Connection> open(const QString& displayName = {});
    ~X11Connection() override;

    _XDisplay* display() const { return display_; }
    void setEventHandler(EventHandler handler) { handler_ = std::move(handler); }
    // Reads and handles every event that has arrived.
    void drainEvents();

private:
    explicit X11Connection(_XDisplay* display);

    _XDisplay* display_;
    QSocketNotifier* notifier_;
    EventHandler handler_;
};

}  // namespace vantrel
