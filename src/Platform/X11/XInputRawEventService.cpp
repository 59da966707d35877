#include "Platform/X11/XInputRawEventService.h"

#include "Platform/KeyMap.h"
#include "Platform/ModifierMapping.h"
#include "Platform/X11/X11Connection.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <unistd.h>

namespace vantrel {

namespace {

// Records whether a request failed while it is alive; the requests it
// covers must be flushed and answered (XSync) before it ends.
class ErrorTrap {
public:
    ErrorTrap() { previous_ = XSetErrorHandler(&ErrorTrap::record); failed_ = false; }
    ~ErrorTrap() { XSetErrorHandler(previous_); }
    bool failed() const { return failed_; }

private:
    static int record(Display*, XErrorEvent*)
    {
        failed_ = true;
        return 0;
    }
    static inline bool failed_ = false;
    XErrorHandler previous_ = nullptr;
};

bool hasXInput22(Display* display, int* opcode)
{
    int event = 0;
    int error = 0;
    if (!XQueryExtension(display, "XInputExtension", opcode, &event, &error)) return false;
    int major = 2;
    int minor = 2;
    return XIQueryVersion(display, &major, &minor) == Success && (major > 2 || (major == 2 && minor >= 2));
}

bool selectOnRoot(Display* display, int device, const std::vector<int>& events)
{
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    for (int event : events) XISetMask(bits, event);
    XIEventMask mask{device, static_cast<int>(sizeof bits), bits};
    ErrorTrap trap;
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XSync(display, False);
    return !trap.failed();
}

std::uint32_t keyOf(int sourceDevice, int keycode)
{
    return (static_cast<std::uint32_t>(sourceDevice) << 8) | static_cast<std::uint32_t>(keycode & 0xFF);
}

std::optional<X11ScrollAxes::Axis> verticalScrollAxis(Display* display, int device)
{
    int count = 0;
    XIDeviceInfo* info = XIQueryDevice(display, device, &count);
    std::optional<X11ScrollAxes::Axis> axis;
    for (int d = 0; d < count && !axis; ++d)
        for (int c = 0; c < info[d].num_classes; ++c) {
            if (info[d].classes[c]->type != XIScrollClass) continue;
            const auto* scroll = reinterpret_cast<const XIScrollClassInfo*>(info[d].classes[c]);
            if (scroll->scroll_type != XIScrollTypeVertical) continue;
            axis = X11ScrollAxes::Axis{scroll->number, scroll->increment};
            break;
        }
    if (info) XIFreeDeviceInfo(info);
    return axis;
}

}  // namespace

XInputRawEventService::XInputRawEventService(const QString& displayName)
    : displayName_(displayName), connection_(X11Connection::open(displayName))
{
    if (!connection_) return;
    Display* display = connection_->display();
    if (!hasXInput22(display, &xiOpcode_)) return;

    int xkbOpcode = 0;
    int xkbError = 0;
    int xkbMajor = XkbMajorVersion;
    int xkbMinor = XkbMinorVersion;
    if (XkbQueryExtension(display, &xkbOpcode, &xkbEventBase_, &xkbError, &xkbMajor, &xkbMinor)) {
        XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbModifierStateMask, XkbModifierStateMask);
        XkbStateRec state{};
        if (XkbGetState(display, XkbUseCoreKbd, &state) == Success) xkbModifiers_ = state.mods;
    } else {
        xkbEventBase_ = -1;
    }
    netWmPid_ = XInternAtom(display, "_NET_WM_PID", False);

    // Device changes invalidate what we know of scroll valuators.
    selectOnRoot(display, XIAllDevices, {XI_HierarchyChanged, XI_DeviceChanged});
    monitoring_ = selectEvents(false, false);
    connection_->setEventHandler([this](const XEvent& event) { handle(event); });
    connection_->drainEvents();
}

XInputRawEventService::~XInputRawEventService() = default;

bool XInputRawEventService::selectEvents(bool withKeys, bool withButtonReleases)
{
    std::vector<int> events{XI_RawButtonPress, XI_RawMotion};
    if (withKeys) events.insert(events.end(), {XI_RawKeyPress, XI_RawKeyRelease});
    if (withButtonReleases) events.push_back(XI_RawButtonRelease);
    return selectOnRoot(connection_->display(), XIAllMasterDevices, events);
}

void XInputRawEventService::wantedInterestsChanged()
{
    const bool wantKeys = (wantedInterests() & keys) != 0;
    const bool wantReleases = (wantedInterests() & buttonReleases) != 0;
    if (!monitoring_ || (wantKeys == watchingKeys_ && wantReleases == watchingButtonReleases_)) return;
    if (!selectEvents(wantKeys, wantReleases)) return;
    watchingKeys_ = wantKeys;
    watchingButtonReleases_ = wantReleases;
    // Releases missed while nobody watches would turn the next press of
    // those keys into a repeat.
    if (!wantKeys) keysDown_.clear();
}

bool XInputRawEventService::canMonitorKeys()
{
    std::unique_ptr<X11Connection> probe = X11Connection::open(displayName_);
    if (!probe) return false;
    int opcode = 0;
    return hasXInput22(probe->display(), &opcode)
           && selectOnRoot(probe->display(), XIAllMasterDevices, {XI_RawKeyPress});
}

std::optional<int> XInputRawEventService::buttonNumberOfXButton(int xButton)
{
    switch (xButton) {
    case 1: return 0;  // left
    case 2: return 2;  // middle
    case 3: return 1;  // right
    case 4:
    case 5:
    case 6:
    case 7: return std::nullopt;  // the wheel, vertical and horizontal
    default: return xButton >= 8 ? std::optional<int>(xButton - 5) : std::nullopt;  // back is 3, forward 4
    }
}

std::uint64_t XInputRawEventService::modifiers() const { return ModifierMapping::flagsFromXState(xkbModifiers_); }

void XInputRawEventService::handle(const XEvent& event)
{
    Display* display = connection_->display();
    if (xkbEventBase_ >= 0 && event.type == xkbEventBase_) {
        const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
        if (xkb.any.xkb_type == XkbStateNotify) xkbModifiers_ = xkb.state.mods;
        return;
    }
    if (event.type != GenericEvent || event.xcookie.extension != xiOpcode_) return;
    XGenericEventCookie cookie = event.xcookie;
    if (!XGetEventData(display, &cookie)) return;
    switch (cookie.evtype) {
    case XI_RawKeyPress:
    case XI_RawKeyRelease: {
        const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
        handleRawKey(raw->sourceid, raw->detail, cookie.evtype == XI_RawKeyPress);
        break;
    }
    case XI_RawButtonPress: {
        const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
        handleRawButton(raw->sourceid, raw->detail, raw->flags);
        break;
    }
    case XI_RawButtonRelease: {
        const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
        handleRawButtonRelease(raw->detail);
        break;
    }
    case XI_RawMotion: {
        const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
        handleRawMotion(raw->sourceid, raw->valuators.mask, raw->valuators.mask_len, raw->valuators.values);
        break;
    }
    case XI_HierarchyChanged:
    case XI_DeviceChanged: scrollAxes_.forget(); break;
    default: break;
    }
    XFreeEventData(display, &cookie);
}

void XInputRawEventService::handleRawKey(int sourceDevice, int keycode, bool press)
{
    if (!watchingKeys_) return;  // still in flight when keys were given up
    const std::uint32_t key = keyOf(sourceDevice, keycode);
    if (!press) {
        keysDown_.erase(key);
        return;
    }
    const bool repeat = !keysDown_.insert(key).second;
    if (keycode < 0 || keycode > 255) return;
    const auto virtualKey = KeyMap::virtualFromXKeycode(static_cast<std::uint8_t>(keycode));
    if (!virtualKey) return;  // a key without a position has no code in documents
    deliverKey({*virtualKey, modifiers() | KeyMap::flagsOfKey(*virtualKey), repeat});
}

void XInputRawEventService::handleRawButton(int sourceDevice, int xButton, int flags)
{
    if (const auto dy = X11ScrollAxes::deltaYOfButton(xButton)) {
        if (!(wantedInterests() & scrolling)) return;
        // Presses emulated from a scroll valuator were counted as motion.
        if ((flags & XIPointerEmulated) || scrollAxisOf(sourceDevice)) return;
        deliverScroll({*dy, modifiers(), pointerOverOwnWindow()});
        return;
    }
    const auto number = buttonNumberOfXButton(xButton);
    if (!number || !(wantedInterests() & buttons)) return;
    // Only the presses that can become triggers pay for the window lookup.
    const bool own = *number >= 2 && pointerOverOwnWindow();
    deliverButton({*number, modifiers(), own});
}

void XInputRawEventService::handleRawButtonRelease(int xButton)
{
    if (!watchingButtonReleases_ || !(wantedInterests() & buttonReleases)) return;
    const auto number = buttonNumberOfXButton(xButton);
    if (number) deliverButtonRelease({*number, modifiers(), false});
}

void XInputRawEventService::handleRawMotion(int sourceDevice, const unsigned char* mask, int maskLength,
                                            const double* values)
{
    // The first two axes of every pointer are x and y; the others (scroll
    // valuators) do not move it.
    const bool moved = maskLength > 0 && (XIMaskIsSet(mask, 0) || XIMaskIsSet(mask, 1));
    if (moved && (wantedInterests() & pointerMotion)) deliverPointerMotion();
    if (!(wantedInterests() & scrolling)) return;
    const auto axis = scrollAxisOf(sourceDevice);
    if (!axis || axis->valuator < 0 || axis->valuator >= maskLength * 8) return;
    if (!XIMaskIsSet(mask, axis->valuator)) return;
    int index = 0;  // values hold only the valuators set in the mask, in order
    for (int i = 0; i < axis->valuator; ++i)
        if (XIMaskIsSet(mask, i)) ++index;
    const double dy = X11ScrollAxes::deltaY(*axis, values[index]);
    if (dy == 0) return;
    deliverScroll({dy, modifiers(), pointerOverOwnWindow()});
}

std::optional<X11ScrollAxes::Axis> XInputRawEventService::scrollAxisOf(int sourceDevice)
{
    if (!scrollAxes_.knows(sourceDevice)) {
        ErrorTrap trap;  // the device may be gone already
        auto axis = verticalScrollAxis(connection_->display(), sourceDevice);
        XSync(connection_->display(), False);
        scrollAxes_.remember(sourceDevice, trap.failed() ? std::nullopt : axis);
    }
    return scrollAxes_.axisOf(sourceDevice);
}

bool XInputRawEventService::windowBelongsToThisProcess(unsigned long window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(connection_->display(), window, netWmPid_, 0, 1, False, XA_CARDINAL, &type,
                                          &format, &count, &remaining, &data);
    bool own = false;
    if (status == Success && data && format == 32 && count == 1)
        own = *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(getpid());
    if (data) XFree(data);
    return own;
}

// Walks from the root down the windows under the pointer; ours when one of
// them (a top-level or the client inside a window manager's frame) carries
// this process's id.
bool XInputRawEventService::pointerOverOwnWindow()
{
    Display* display = connection_->display();
    ErrorTrap trap;  // windows may vanish while we look
    Window current = DefaultRootWindow(display);
    bool own = false;
    for (int depth = 0; depth < 8; ++depth) {
        Window root = None;
        Window child = None;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned mask = 0;
        if (!XQueryPointer(display, current, &root, &child, &rootX, &rootY, &x, &y, &mask) || child == None) break;
        if (depth == 0) {
            // The answer for a top-level stays until the pointer leaves it.
            if (child == lastTopLevel_) {
                own = lastTopLevelIsOwn_;
                break;
            }
            lastTopLevel_ = child;
            lastTopLevelIsOwn_ = false;
        }
        if (windowBelongsToThisProcess(child)) {
            own = true;
            lastTopLevelIsOwn_ = true;
            break;
        }
        current = child;
    }
    XSync(display, False);
    if (trap.failed()) {
        lastTopLevel_ = 0;
        return false;
    }
    return own;
}

}  // namespace vantrel
