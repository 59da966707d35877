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
//
// A connection survives its loss (the X server ending, as at log-out, or
// dropping the client): Xlib's default would end the process from inside
// whatever request found the socket closed. Instead the connection is marked
// lost, every later request on it does nothing, and the loss is told on the
// event loop, so that the program quits through its normal path.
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
    // The server is gone for this connection: nothing sent reaches it.
    bool isLost() const { return lost_; }

    // Runs `handler` once, queued on the event loop, when the first of our
    // connections is lost after this call (a new handler waits for the next
    // loss); none: nothing is told.
    static void setLossHandler(std::function<void()> handler);

private:
    explicit X11Connection(_XDisplay* display);
    // Called by Xlib, on the thread whose request found the connection
    // gone, in place of ending the process.
    static void connectionLost(_XDisplay* display, void* connection);
    void markLost();

    _XDisplay* display_;
    QSocketNotifier* notifier_;
    EventHandler handler_;
    bool lost_ = false;
};

}  // namespace vantrel
