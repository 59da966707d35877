#pragma once

#include <functional>
#include <string>

namespace vantrel {

// One row of the look-library themes offered to Petals: the theme's
// identifier and the name shown for it. Entries are the same entry when
// their identifiers are equal, whatever their names.
struct PetalTavlinThemeEntry {
    std::string id;
    std::string name;

    friend bool operator==(const PetalTavlinThemeEntry& a, const PetalTavlinThemeEntry& b) { return a.id == b.id; }
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalTavlinThemeEntry> {
    std::size_t operator()(const vantrel::PetalTavlinThemeEntry& value) const noexcept
    {
        return std::hash<std::string>{}(value.id);
    }
};
