#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vantrel {

// The actions an entry's "Action" menu offers. Every other action (mouse,
// MIDI, show-Petal) shows as opening a Finder path and is edited in graphs.
enum class OutputKindUI { openFinderPath, launchApp, key, typeText };

namespace OutputKindsUI {

// In menu order.
inline constexpr std::array<OutputKindUI, 4> allCases{OutputKindUI::openFinderPath, OutputKindUI::launchApp,
                                                      OutputKindUI::key, OutputKindUI::typeText};

std::string_view rawValue(OutputKindUI kind);  // the case name
std::optional<OutputKindUI> fromRawValue(std::string_view text);
std::string_view title(OutputKindUI kind);  // the menu title

}  // namespace OutputKindsUI

}  // namespace vantrel
