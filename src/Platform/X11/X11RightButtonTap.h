#pragma once

#include "Platform/RightButtonTap.h"

#include <QString>

#include <memory>

union _XEvent;

namespace vantrel {

class X11Connection;

// The right-button tap of an X11 session: a synchronous passive grab of
// button 3 on the root window, on a connection of its own. Each press
// freezes the pointer until the handler has decided; it is answered at once,
// either replayed to the window under the pointer (passed on) or kept, and
// the grab then brings this press's motion and release here. Held-back
// input is replayed through XTest with the grab lifted, so the tap never
// catches its own replay.
class X11RightButtonTap final : public RightButtonTap {
public:
    // `displayName` empty: $DISPLAY.
    explicit X11RightButtonTap(const QString& displayName = {});
    ~X11RightButtonTap() override;

    bool start(Handler& handler) override;
    void stop() override;
    void setHoldingBack(bool holdBack) override;

    bool isGrabInstalled() const { return grabbed_; }

private:
    void handleEvent(const _XEvent& event);
    bool grab();
    void ungrab();
    void replay(const Replay& replay, Point pointerAfter);

    QString displayName_;
    std::unique_ptr<X11Connection> connection_;
    Handler* handler_ = nullptr;
    bool holdingBack_ = false;
    bool grabbed_ = false;
    bool grabFailureLogged_ = false;
};

}  // namespace vantrel
