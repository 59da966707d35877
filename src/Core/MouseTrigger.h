#pragma once


#include <cstdint>
#include <functional>

namespace vantrel {
namespace json { class Reader; class Writer; }

// A mouse button (1 right, 2 middle, 3 and up further buttons) with the
// modifier flags held and an optional hold time.
struct MouseTrigger {
    static constexpr double defaultHoldSeconds = 0.7;
    static constexpr double minHoldSeconds = 0.1;
    static constexpr double maxHoldSeconds = 1.5;

    std::int64_t buttonNumber = 1;
    std::uint64_t modifiers = 0;
    double holdSeconds = 0;  // 0: fires on the press; stored as given

    bool requiresHold() const { return holdSeconds > 0; }
    // The hold time the hold monitor waits: within 0.1-1.5 s (NaN gives 0.1).
    double clampedHoldSeconds() const;

    void write(json::Writer& writer) const;
    static MouseTrigger fromJson(const json::Reader& reader);

    // The hold time is a setting of the trigger, not part of which input it is.
    friend bool operator==(const MouseTrigger& a, const MouseTrigger& b)
    {
        return a.buttonNumber == b.buttonNumber && a.modifiers == b.modifiers;
    }
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::MouseTrigger> {
    std::size_t operator()(const vantrel::MouseTrigger& value) const noexcept;
};
