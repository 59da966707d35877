#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vantrel {

// What an entry does, as the entry inspector's "Target" menu offers it. A
// key combination is an action of its own here; a nested Petal shows as an
// action. Never stored; read from the entry's target.
enum class TargetKindUI { folder, application, clipboard, key, cursorHighlight, zoomToCursor, annotate, output, flow };

namespace TargetKindsUI {

// In menu order.
inline constexpr std::array<TargetKindUI, 9> allCases{
    TargetKindUI::folder,       TargetKindUI::application, TargetKindUI::clipboard,
    TargetKindUI::key,          TargetKindUI::cursorHighlight, TargetKindUI::zoomToCursor,
    TargetKindUI::annotate,     TargetKindUI::output,      TargetKindUI::flow,
};

std::string_view rawValue(TargetKindUI kind);  // the case name
std::optional<TargetKindUI> fromRawValue(std::string_view text);
std::string_view title(TargetKindUI kind);  // the menu title

}  // namespace TargetKindsUI

}  // namespace vantrel
