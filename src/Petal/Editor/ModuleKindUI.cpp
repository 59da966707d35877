#include "Petal/Editor/ModuleKindUI.h"

#include "Core/EnumText.h"

namespace vantrel::ModuleKindsUI {

namespace {

constexpr EnumText<ModuleKindUI, 11> names{{{
    {ModuleKindUI::empty, "empty"},
    {ModuleKindUI::singleAction, "singleAction"},
    {ModuleKindUI::actionCollection, "actionCollection"},
    {ModuleKindUI::keyCommand, "keyCommand"},
    {ModuleKindUI::cursorHighlight, "cursorHighlight"},
    {ModuleKindUI::zoomToCursor, "zoomToCursor"},
    {ModuleKindUI::annotate, "annotate"},
    {ModuleKindUI::clipboard, "clipboard"},
    {ModuleKindUI::folder, "folder"},
    {ModuleKindUI::application, "application"},
    {ModuleKindUI::flowGraph, "flowGraph"},
}}};

// Title and help line, in case order.
constexpr std::pair<std::string_view, std::string_view> texts[] = {
    {"Empty", "No actions on this leaf."},
    {"Single Action", "One action — activate the leaf to run it."},
    {"Action Collection", "Scroll on this leaf to cycle Vantrel actions."},
    {"Key Command", "Single key command — learn a shortcut for this leaf."},
    {"Cursor Highlight", "Draws an animated ring around the mouse cursor when this leaf fires."},
    {"Zoom to Cursor", "Shows a lens that magnifies the screen around the cursor. Needs an X11 session."},
    {"Annotate Screen",
     "Draw and leave persistent marks over any app. P = pen, R = box, T = text, Delete = clear, Escape = finish."},
    {"Clipboard", "Scroll to cycle clipboard snippets."},
    {"Folders", "Scroll to cycle folders."},
    {"Applications", "Scroll to cycle apps to launch."},
    {"Flow Graph", "Runs a nested Vantrel graph for this entry."},
};

}  // namespace

std::string_view rawValue(ModuleKindUI kind) { return names.text(kind); }
std::optional<ModuleKindUI> fromRawValue(std::string_view text) { return names.parse(text); }
std::string_view title(ModuleKindUI kind) { return texts[static_cast<int>(kind)].first; }
std::string_view help(ModuleKindUI kind) { return texts[static_cast<int>(kind)].second; }

}  // namespace vantrel::ModuleKindsUI
