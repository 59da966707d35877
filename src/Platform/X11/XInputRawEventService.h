#pragma once

#include "Platform/GlobalInputSource.h"
#include "Platform/X11/X11ScrollAxes.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

union _XEvent;
struct _XDisplay;

namespace vantrel {

class X11Connection;

// Global input on an X11 display: XInput 2 raw key, button and motion events
// of the master devices, selected on the root window of a connection of our
// own that the main thread services; they arrive whatever client has grabbed
// the pointer or keyboard. Key events and button releases are selected only
// while a listener asks for them. Raw events carry no modifier state; the
// XKB state of the core keyboard, kept current by its state notifications,
// supplies it. Scrolling comes from the vertical scroll valuator of a device
// that has one, else from wheel buttons 4 and 5.
class XInputRawEventService final : public GlobalInputSource {
public:
    // `displayName` empty: $DISPLAY. Without a display or XInput 2.2 nothing
    // arrives and `isMonitoring()` is false.
    explicit XInputRawEventService(const QString& displayName = {});
    ~XInputRawEventService() override;

    bool isMonitoring() const override { return monitoring_; }
    // Opens a fresh connection and tries to select raw key presses on its
    // root window.
    bool canMonitorKeys() override;
    std::uint64_t heldModifiers() const override { return modifiers(); }
    // Walks the windows under the pointer (a round trip or more).
    bool pointerOverOwnWindow() override;
    // Are raw key events selected on the display now?
    bool watchesKeys() const { return watchingKeys_; }

    // The documents' number of an X button; none for the wheel (4-7).
    static std::optional<int> buttonNumberOfXButton(int xButton);

private:
    void wantedInterestsChanged() override;
    bool selectEvents(bool withKeys, bool withButtonReleases);
    void handle(const _XEvent& event);
    void handleRawKey(int sourceDevice, int keycode, bool press);
    void handleRawButton(int sourceDevice, int xButton, int flags);
    void handleRawButtonRelease(int xButton);
    void handleRawMotion(int sourceDevice, const unsigned char* mask, int maskLength, const double* values);
    std::optional<X11ScrollAxes::Axis> scrollAxisOf(int sourceDevice);
    std::uint64_t modifiers() const;
    bool windowBelongsToThisProcess(unsigned long window);

    QString displayName_;
    std::unique_ptr<X11Connection> connection_;
    bool monitoring_ = false;
    bool watchingKeys_ = false;
    bool watchingButtonReleases_ = false;
    int xiOpcode_ = -1;
    int xkbEventBase_ = -1;
    unsigned xkbModifiers_ = 0;
    // Keys down per source device: a press of a key already down is a repeat.
    std::unordered_set<std::uint32_t> keysDown_;
    X11ScrollAxes scrollAxes_;
    unsigned long netWmPid_ = 0;
    unsigned long lastTopLevel_ = 0;
    bool lastTopLevelIsOwn_ = false;
};

}  // namespace vantrel
