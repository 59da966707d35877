#pragma once


#include <cstdint>
#include <functional>
#include <string>

namespace vantrel {
namespace json { class Reader; class Writer; }

// A key with the modifier flags held with it. `keyCode` is the layout-
// independent virtual key code that documents store (A is 0, Return 36).
struct KeyCombo {
    std::uint16_t keyCode = 0;
    std::uint64_t modifiers = 0;

    // The held modifiers' names and the key's label joined by "+"
    // ("Ctrl+Shift+S", "Alt+Super+F5", "Up"); see ModifierNames. The labels
    // are those of a US keyboard: views show the names of the user's layout
    // through the platform's KeyNames, which falls back to these.
    std::string displayString() const;
    // The key's name on a US keyboard ("J", "F5", "Up", "Num 1"); "Key code
    // 200" for a code that stands for no key.
    static std::string keyLabel(std::uint16_t keyCode);

    void write(json::Writer& writer) const;
    static KeyCombo fromJson(const json::Reader& reader);

    friend bool operator==(const KeyCombo&, const KeyCombo&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::KeyCombo> {
    std::size_t operator()(const vantrel::KeyCombo& value) const noexcept;
};
