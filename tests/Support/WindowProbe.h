#pragma once

#include "Support/WaitFor.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>

// After Qt: Xlib's macros would break Qt's headers.
#include "Support/X11RootScreenshot.h"

#include <optional>
#include <vector>

namespace vantrel::test {

// Another X client that looks at the windows of the display.
class WindowProbe {
public:
    struct TopLevel {
        Window id = 0;
        QRect frame;
        bool overrideRedirect = false;
        friend bool operator==(const TopLevel&, const TopLevel&) = default;
    };

    explicit WindowProbe(const QString& display) : display_(XOpenDisplay(display.toLocal8Bit().constData()))
    {
        if (display_) pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    }
    ~WindowProbe()
    {
        if (display_) XCloseDisplay(display_);
    }
    Display* display() const { return display_; }

    // The mapped top-level windows of a process, bottom first.
    std::vector<TopLevel> windowsOf(qint64 pid)
    {
        std::vector<TopLevel> found;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        XSync(display_, False);
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return found;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable) continue;
            if (pidOf(children[i]) != pid) continue;
            found.push_back({children[i], QRect(attributes.x, attributes.y, attributes.width, attributes.height),
                             attributes.override_redirect != 0});
        }
        if (children) XFree(children);
        return found;
    }
    std::optional<TopLevel> overlayOf(qint64 pid)
    {
        for (const TopLevel& w : windowsOf(pid))
            if (w.overrideRedirect) return w;
        return std::nullopt;
    }
    std::optional<TopLevel> mainWindowOf(qint64 pid)
    {
        for (const TopLevel& w : windowsOf(pid))
            if (!w.overrideRedirect && w.frame.width() > 600) return w;
        return std::nullopt;
    }
    // The window's bounding shape: its rectangles (one, the whole window, when unshaped).
    std::vector<QRect> shapeOf(Window window)
    {
        int count = 0;
        int ordering = 0;
        XRectangle* rectangles = XShapeGetRectangles(display_, window, ShapeBounding, &count, &ordering);
        std::vector<QRect> shape;
        for (int i = 0; i < count; ++i)
            shape.emplace_back(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height);
        if (rectangles) XFree(rectangles);
        return shape;
    }
    Window focus()
    {
        Window window = 0;
        int revert = 0;
        XGetInputFocus(display_, &window, &revert);
        return window;
    }
    QImage screenshot(const QRect& area)
    {
        return rootScreenshot(display_, area);
    }
    void moveTo(QPoint point)
    {
        XTestFakeMotionEvent(display_, -1, point.x(), point.y(), CurrentTime);
        XSync(display_, False);
    }
    void click()
    {
        button(1, true);
        button(1, false);
    }
    void button(unsigned number, bool down)
    {
        XTestFakeButtonEvent(display_, number, down, CurrentTime);
        XSync(display_, False);
    }
    // Presses and releases a key, with Control (and Shift) held when asked.
    void typeKey(KeySym symbol, bool withControl = false, bool withShift = false)
    {
        const KeyCode control = XKeysymToKeycode(display_, XK_Control_L);
        const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
        const KeyCode key = XKeysymToKeycode(display_, symbol);
        if (withControl) XTestFakeKeyEvent(display_, control, True, CurrentTime);
        if (withShift) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
        XTestFakeKeyEvent(display_, key, True, CurrentTime);
        XTestFakeKeyEvent(display_, key, False, CurrentTime);
        if (withShift) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
        if (withControl) XTestFakeKeyEvent(display_, control, False, CurrentTime);
        XSync(display_, False);
    }
    // Types printable ASCII text as a user would on the server's keyboard
    // map, with Shift where a character needs it.
    void typeText(const QString& text)
    {
        const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
        for (const QChar c : text) {
            // A printable ASCII character's keysym is its code.
            const auto symbol = static_cast<KeySym>(c.unicode());
            const KeyCode key = XKeysymToKeycode(display_, symbol);
            if (key == 0) continue;
            const bool shifted = XkbKeycodeToKeysym(display_, key, 0, 0) != symbol;
            if (shifted) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
            XTestFakeKeyEvent(display_, key, True, CurrentTime);
            XTestFakeKeyEvent(display_, key, False, CurrentTime);
            if (shifted) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
        }
        XSync(display_, False);
    }
    // Asks the window to close, as a window manager's close button does.
    void askToClose(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
        XSync(display_, False);
    }
    // Waits until the area looks the same twice in a row; returns that look.
    QImage settled(const QRect& area)
    {
        QImage last = screenshot(area);
        int same = 0;
        waitFor([&] {
            const QImage now = screenshot(area);
            same = now == last ? same + 1 : 0;
            last = now;
            return same >= 5;
        });
        return last;
    }

private:
    long pidOf(Window window)
    {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, remaining = 0;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format, &items, &remaining,
                               &data) == Success
            && data && format == 32 && items == 1)
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        if (data) XFree(data);
        return pid;
    }

    Display* display_;
    Atom pidAtom_ = None;
};

}  // namespace vantrel::test
