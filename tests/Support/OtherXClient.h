#pragma once

#include "Platform/KeyMap.h"
#include "Support/TestDisplay.h"
#include "Support/WaitFor.h"

#include <QString>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace vantrel::test {

// Another X client: posts input through XTest and owns windows.
class OtherXClient {
public:
    explicit OtherXClient(const QString& name) : display_(XOpenDisplay(name.toLocal8Bit().constData())) {}
    ~OtherXClient()
    {
        if (display_) XCloseDisplay(display_);
    }
    OtherXClient(const OtherXClient&) = delete;
    OtherXClient& operator=(const OtherXClient&) = delete;

    Display* display() const { return display_; }

    void key(std::uint16_t virtualKey, bool down)
    {
        XTestFakeKeyEvent(display_, *KeyMap::xKeycodeFromVirtual(virtualKey), down, CurrentTime);
        XSync(display_, False);
    }
    void tap(std::uint16_t virtualKey)
    {
        key(virtualKey, true);
        key(virtualKey, false);
    }
    void tapKeysym(KeySym keysym)
    {
        const KeyCode code = XKeysymToKeycode(display_, keysym);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XSync(display_, False);
    }
    void click(unsigned button)
    {
        XTestFakeButtonEvent(display_, button, True, CurrentTime);
        XTestFakeButtonEvent(display_, button, False, CurrentTime);
        XSync(display_, False);
    }
    void moveTo(int x, int y)
    {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XSync(display_, False);
    }
    // A mapped top-level window; with `pid` it says which process it belongs to.
    Window window(int x, int y, unsigned width, unsigned height, std::optional<long> pid)
    {
        Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), x, y, width, height, 0, 0, 0);
        if (pid) {
            const Atom netWmPid = XInternAtom(display_, "_NET_WM_PID", False);
            XChangeProperty(display_, window, netWmPid, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&*pid), 1);
        }
        XMapRaised(display_, window);
        XSync(display_, False);
        return window;
    }

private:
    Display* display_;
};

}  // namespace vantrel::test
