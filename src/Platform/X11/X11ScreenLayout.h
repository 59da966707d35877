#pragma once

#include "Platform/ScreenLayout.h"

#include <QString>

#include <memory>

namespace vantrel {

class X11Connection;

// The screens and pointer of the X11 session as the application's own Qt
// display connection sees them (so they are in the units Qt places windows
// in), and whether a compositing manager holds the screen's
// _NET_WM_CM_S<n> selection, asked on a connection of its own.
class X11ScreenLayout final : public ScreenLayout {
public:
    // `displayName` empty: $DISPLAY.
    explicit X11ScreenLayout(const QString& displayName = {});
    ~X11ScreenLayout() override;

    std::vector<DisplayScreen> screens() override;
    QPointF pointerPosition() override;
    // A round trip; without a display connection, no.
    bool hasCompositor() override;

private:
    std::unique_ptr<X11Connection> connection_;
    unsigned long compositorSelection_ = 0;
};

}  // namespace vantrel
