#include "Platform/X11/X11RightButtonTap.h"

#include "Core/ModifierFlags.h"
#include "Platform/KeyMap.h"
#include "Platform/ModifierMapping.h"
#include "Platform/X11/X11Connection.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <QtGlobal>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

constexpr unsigned grabMask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;

// Set while a grab request is checked: another client holding a
// conflicting grab answers BadAccess.
bool grabRefused = false;
XErrorHandler previousHandler = nullptr;

int noteGrabError(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadAccess) {
        grabRefused = true;
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

// The modifiers a replay carries, with the keys that hold them. Caps Lock
// is left as the keyboard has it.
constexpr std::array<std::pair<std::uint64_t, std::uint16_t>, 4> replayModifiers{{
    {ModifierFlags::control, KeyMap::control},
    {ModifierFlags::option, KeyMap::option},
    {ModifierFlags::shift, KeyMap::shift},
    {ModifierFlags::command, KeyMap::command},
}};

int pixel(double coordinate)
{
    return static_cast<int>(std::lround(coordinate));
}

}  // namespace

X11RightButtonTap::X11RightButtonTap(const QString& displayName) : displayName_(displayName) {}

X11RightButtonTap::~X11RightButtonTap()
{
    stop();
}

bool X11RightButtonTap::start(Handler& handler)
{
    if (!connection_) {
        connection_ = X11Connection::open(displayName_);
        if (!connection_) return false;
        int eventBase = 0;
        int errorBase = 0;
        int major = 0;
        int minor = 0;
        // Without XTest a held-back click could never be given back.
        if (!XTestQueryExtension(connection_->display(), &eventBase, &errorBase, &major, &minor)) {
            connection_.reset();
            return false;
        }
        connection_->setEventHandler([this](const XEvent& event) { handleEvent(event); });
    }
    handler_ = &handler;
    if (holdingBack_) grab();
    return true;
}

void X11RightButtonTap::stop()
{
    if (connection_) {
        ungrab();
        XUngrabPointer(connection_->display(), CurrentTime);
        XFlush(connection_->display());
    }
    handler_ = nullptr;
    connection_.reset();
}

void X11RightButtonTap::setHoldingBack(bool holdBack)
{
    holdingBack_ = holdBack;
    if (!connection_) return;
    if (holdBack)
        grab();
    else
        ungrab();
}

bool X11RightButtonTap::grab()
{
    if (grabbed_ || !connection_) return grabbed_;
    Display* display = connection_->display();
    XSync(display, False);
    grabRefused = false;
    previousHandler = XSetErrorHandler(&noteGrabError);
    XGrabButton(display, Button3, AnyModifier, DefaultRootWindow(display), False, grabMask, GrabModeSync,
                GrabModeAsync, None, None);
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    previousHandler = nullptr;
    if (grabRefused) {
        if (!grabFailureLogged_)
            qWarning("RightClickHoldMonitor: failed to grab the right mouse button (another X client holds it).");
        grabFailureLogged_ = true;
        return false;
    }
    grabbed_ = true;
    connection_->drainEvents();
    return true;
}

void X11RightButtonTap::ungrab()
{
    if (!grabbed_ || !connection_) return;
    Display* display = connection_->display();
    XUngrabButton(display, Button3, AnyModifier, DefaultRootWindow(display));
    XFlush(display);
    grabbed_ = false;
}

void X11RightButtonTap::handleEvent(const XEvent& event)
{
    Display* display = connection_->display();
    switch (event.type) {
    case ButtonPress: {
        if (event.xbutton.button != Button3) return;
        // The press froze the pointer: whatever the handler does, the
        // pointer is let go before this returns.
        Verdict verdict;
        try {
            if (handler_)
                verdict = handler_->rightDown({static_cast<double>(event.xbutton.x_root),
                                               static_cast<double>(event.xbutton.y_root)},
                                              ModifierMapping::flagsFromXState(event.xbutton.state));
        } catch (...) {
            verdict = {};
        }
        XAllowEvents(display, verdict.swallow ? AsyncPointer : ReplayPointer, event.xbutton.time);
        XFlush(display);
        return;
    }
    case MotionNotify: {
        if (!handler_) return;
        handler_->rightDrag({static_cast<double>(event.xmotion.x_root), static_cast<double>(event.xmotion.y_root)});
        return;
    }
    case ButtonRelease: {
        if (event.xbutton.button != Button3 || !handler_) return;
        const Point at{static_cast<double>(event.xbutton.x_root), static_cast<double>(event.xbutton.y_root)};
        const Verdict verdict = handler_->rightUp(at);
        if (verdict.replay) replay(*verdict.replay, at);
        return;
    }
    default: return;
    }
}

void X11RightButtonTap::replay(const Replay& replay, Point pointerAfter)
{
    Display* display = connection_->display();
    const bool wasGrabbed = grabbed_;
    // Our grab of this press ends with its release; make sure, then lift the
    // passive grab so the replayed press reaches the window under it.
    XUngrabPointer(display, CurrentTime);
    ungrab();

    // The press's modifiers that are no longer held go down around the
    // replay; those still held already mark it.
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned state = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX, &windowY, &state);
    const std::uint64_t held = ModifierMapping::flagsFromXState(state);
    std::vector<KeyCode> pressed;
    for (const auto& [flag, key] : replayModifiers) {
        if (!(replay.flags & flag) || (held & flag)) continue;
        if (const auto keycode = KeyMap::xKeycodeFromVirtual(key)) {
            XTestFakeKeyEvent(display, *keycode, True, CurrentTime);
            pressed.push_back(*keycode);
        }
    }
    XTestFakeMotionEvent(display, -1, pixel(replay.from.x), pixel(replay.from.y), CurrentTime);
    XTestFakeButtonEvent(display, Button3, True, CurrentTime);
    XTestFakeMotionEvent(display, -1, pixel(replay.to.x), pixel(replay.to.y), CurrentTime);
    XTestFakeButtonEvent(display, Button3, False, CurrentTime);
    for (auto it = pressed.rbegin(); it != pressed.rend(); ++it) XTestFakeKeyEvent(display, *it, False, CurrentTime);
    if (pointerAfter.x != replay.to.x || pointerAfter.y != replay.to.y)
        XTestFakeMotionEvent(display, -1, pixel(pointerAfter.x), pixel(pointerAfter.y), CurrentTime);
    if (wasGrabbed) {
        // Requests run in order, so the grab is back only after the replay.
        // Not checked again: this connection held it a moment ago.
        XGrabButton(display, Button3, AnyModifier, DefaultRootWindow(display), False, grabMask, GrabModeSync,
                    GrabModeAsync, None, None);
        grabbed_ = true;
    }
    XFlush(display);
}

}  // namespace vantrel
