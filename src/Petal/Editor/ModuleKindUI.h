#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vantrel {

// What a leaf does, as the leaf inspector's "Module" menu offers it: the
// empty leaf, the collections, and single entries of a few kinds worth a
// name of their own (a key command, the three screen tools, a flow graph).
// A leaf's kind is never stored; it is read from its module.
enum class ModuleKindUI {
    empty,
    singleAction,
    actionCollection,
    keyCommand,
    cursorHighlight,
    zoomToCursor,
    annotate,
    clipboard,
    folder,
    application,
    flowGraph,
};

namespace ModuleKindsUI {

// In menu order.
inline constexpr std::array<ModuleKindUI, 11> allCases{
    ModuleKindUI::empty,      ModuleKindUI::singleAction, ModuleKindUI::actionCollection, ModuleKindUI::keyCommand,
    ModuleKindUI::cursorHighlight, ModuleKindUI::zoomToCursor, ModuleKindUI::annotate, ModuleKindUI::clipboard,
    ModuleKindUI::folder,     ModuleKindUI::application,  ModuleKindUI::flowGraph,
};

// The case name.
std::string_view rawValue(ModuleKindUI kind);
// The kind whose case name is exactly `text`; none for any other text.
std::optional<ModuleKindUI> fromRawValue(std::string_view text);
// The menu title and the help line under the menu.
std::string_view title(ModuleKindUI kind);
std::string_view help(ModuleKindUI kind);

}  // namespace ModuleKindsUI

}  // namespace vantrel
