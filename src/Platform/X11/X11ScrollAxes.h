#pragma once

#include <optional>
#include <unordered_map>

namespace vantrel {

// The vertical scroll valuator of each input device that has one (XInput 2.1
// smooth scrolling). Devices without one scroll by wheel buttons 4 and 5.
class X11ScrollAxes {
public:
    struct Axis {
        int valuator = -1;
        double increment = 1;  // valuator change of one scroll unit; positive scrolls down
    };

    // None: the device scrolls with buttons 4 and 5.
    std::optional<Axis> axisOf(int device) const;
    bool knows(int device) const { return axes_.count(device) > 0; }
    void remember(int device, std::optional<Axis> axis) { axes_[device] = axis; }
    // Devices were added, removed or changed their classes.
    void forget() { axes_.clear(); }

    // The scroll delta of one valuator change: one unit (a wheel notch) is 1,
    // positive away from the user.
    static double deltaY(const Axis& axis, double valuatorChange);
    // The same for wheel buttons: 4 is one notch away from the user, 5 one
    // notch towards; none for other buttons.
    static std::optional<double> deltaYOfButton(int xButton);

private:
    std::unordered_map<int, std::optional<Axis>> axes_;
};

}  // namespace vantrel
