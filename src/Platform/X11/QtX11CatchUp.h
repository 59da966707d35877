#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>

struct xcb_connection_t;

namespace vantrel {

// Runs work once Qt has handled every event that its own X connection had
// been sent when the work was handed over. What other clients do to our
// windows (a window manager minimising one) reaches Qt as X events, read on a
// thread of Qt's own; a request that comes another way (a later start's, on
// a local socket) can be read first on a busy machine, and acted on at once
// it would meet Qt's stale picture of the window.
//
// The point is marked by a property change on a window of our own: the X
// server sends a connection its events in order, so once Qt has that change
// it has handled everything before it. The work runs on the event loop after
// that, when Qt has also passed on the window states those events changed.
// Without an X connection (Qt on another platform) the work runs on the event
// loop at once.
class QtX11CatchUp final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit QtX11CatchUp(QObject* parent = nullptr);
    ~QtX11CatchUp() override;

    // Runs `work` once Qt has caught up; works run in the order given. Work
    // not run when this object goes is dropped.
    void afterPendingEvents(std::function<void()> work);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // Opens the marking window on first use; false without an X connection.
    bool openMarker();
    void runNext();

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
    std::uint32_t atom_ = 0;
    std::deque<std::function<void()>> waiting_;
};

}  // namespace vantrel
