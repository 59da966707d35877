#pragma once

#include "Core/KeyCombo.h"
#include "Core/PetalPresentationMode.h"
#include "Core/Uuid.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace vantrel {
namespace json { class Reader; class Writer; }

// One thing an action node does. MIDI channels are numbered 1-16 as users
// count them; the sender puts channel - 1 in the status byte.
class OutputType {
public:
    enum class MouseButton : std::uint8_t { left, right, middle };

    struct Key {
        KeyCombo key;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct TypeText {
        std::string text;
        std::int64_t intervalMilliseconds = 5;
        friend bool operator==(const TypeText&, const TypeText&) = default;
    };
    struct LaunchApp {
        std::string bundleIdentifier;  // the application's id (its desktop file id on Linux)
        std::string appName;
        friend bool operator==(const LaunchApp&, const LaunchApp&) = default;
    };
    struct OpenFinderPath {
        std::string path;
        friend bool operator==(const OpenFinderPath&, const OpenFinderPath&) = default;
    };
    struct MouseClick {
        MouseButton button = MouseButton::left;
        friend bool operator==(const MouseClick&, const MouseClick&) = default;
    };
    struct MouseClickAtPosition {
        double x = 0;
        double y = 0;
        MouseButton button = MouseButton::left;
        std::uint64_t modifiers = 0;
        friend bool operator==(const MouseClickAtPosition&, const MouseClickAtPosition&) = default;
    };
    struct MouseMoveToPosition {
        double x = 0;
        double y = 0;
        friend bool operator==(const MouseMoveToPosition&, const MouseMoveToPosition&) = default;
    };
    struct MidiCC {
        std::uint8_t channel = 1;
        std::uint8_t ccNumber = 0;
        std::optional<std::uint8_t> value;  // none: the executor decides what is sent
        friend bool operator==(const MidiCC&, const MidiCC&) = default;
    };
    struct MidiNoteOn {
        std::uint8_t channel = 1;
        std::uint8_t note = 60;
        std::optional<std::uint8_t> velocity;
        friend bool operator==(const MidiNoteOn&, const MidiNoteOn&) = default;
    };
    struct MidiNoteOff {
        std::uint8_t channel = 1;
        std::uint8_t note = 60;
        std::optional<std::uint8_t> velocity;
        friend bool operator==(const MidiNoteOff&, const MidiNoteOff&) = default;
    };
    struct MidiScrollWheelToCC {
        std::uint8_t channel = 1;
        std::uint8_t ccNumber = 0;
        std::uint64_t modifiers = 0;  // empty: scrolling with no modifier held
        friend bool operator==(const MidiScrollWheelToCC&, const MidiScrollWheelToCC&) = default;
    };
    struct RotateGestureToCC {
        std::uint8_t channel = 1;
        std::uint8_t ccNumber = 0;
        bool inverted = false;
        friend bool operator==(const RotateGestureToCC&, const RotateGestureToCC&) = default;
    };
    struct ShowPetal {
        Uuid petalID;
        PetalPresentationMode mode = PetalPresentationMode::adaptive;
        PetalCursorAnchor anchor = PetalCursorAnchor::currentCursor;
        bool cancelExisting = true;
        bool allowNested = false;
        friend bool operator==(const ShowPetal&, const ShowPetal&) = default;
    };

    // The cases in file order; `caseName` gives each one's "type" text.
    enum class Case {
        key,
        typeText,
        launchApp,
        openFinderPath,
        mouseClick,
        mouseClickAtPosition,
        mouseMoveToPosition,
        midiCC,
        midiNoteOn,
        midiNoteOff,
        midiScrollWheelToCC,
        rotateGestureToCC,
        showPetal,
    };

    using Payload = std::variant<Key, TypeText, LaunchApp, OpenFinderPath, MouseClick, MouseClickAtPosition,
                                 MouseMoveToPosition, MidiCC, MidiNoteOn, MidiNoteOff, MidiScrollWheelToCC,
                                 RotateGestureToCC, ShowPetal>;

    template <class P>
        requires std::is_constructible_v<Payload, P>
    OutputType(P payload) : payload_(std::move(payload)) {}

    Case kind() const { return static_cast<Case>(payload_.index()); }
    std::string_view caseName() const { return caseName(kind()); }
    static std::string_view caseName(Case kind);

    const Payload& payload() const { return payload_; }
    Payload& payload() { return payload_; }
    template <class P>
    const P* get() const { return std::get_if<P>(&payload_); }
    template <class P>
    P* get() { return std::get_if<P>(&payload_); }

    static std::string_view mouseButtonName(MouseButton button);  // "left", "right", "middle"
    static std::optional<MouseButton> parseMouseButton(std::string_view text);
    static const std::array<MouseButton, 3>& allMouseButtons();

    void write(json::Writer& writer) const;
    static OutputType fromJson(const json::Reader& reader);

    friend bool operator==(const OutputType&, const OutputType&) = default;

private:
    Payload payload_;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::OutputType> {
    std::size_t operator()(const vantrel::OutputType& value) const noexcept;
};
