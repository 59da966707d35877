#pragma once

#include "Platform/ScreenCapture.h"

#include <QString>

namespace vantrel {

// The screen of an X11 display, read on a connection of the capture's own
// (XCB, safe on any one thread).
//
// A window that shows the screen lies over what it shows, so a plain read
// of the root window would picture the window itself. Instead, while a
// session is open, every top-level window is redirected (Composite,
// automatic: the server still draws the screen as before) so that each
// keeps its whole picture; a capture composes the top-level windows that
// touch the area, bottom to top, with the X Render extension, leaving out
// the excluded ones, over the desktop's wallpaper (_XROOTPMAP_ID) or black,
// and reads the result through shared memory (MIT-SHM) where the server
// offers it, else with GetImage. Closing the session ends the redirection.
//
// X11 asks no permission to read the screen: access is always granted.
class X11ScreenCapture final : public ScreenCapture {
public:
    // `displayName` empty: $DISPLAY.
    explicit X11ScreenCapture(const QString& displayName = {});
    ~X11ScreenCapture() override;

    bool hasAccess() override { return true; }
    bool requestAccess() override { return true; }
    std::unique_ptr<ScreenCaptureSession> open(const std::vector<std::uintptr_t>& excludedWindows,
                                               std::string& error) override;

private:
    QByteArray displayName_;
};

}  // namespace vantrel
