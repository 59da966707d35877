#include "Petal/Editor/TargetKindUI.h"

#include "Core/EnumText.h"

namespace vantrel::TargetKindsUI {

namespace {

constexpr EnumText<TargetKindUI, 9> names{{{
    {TargetKindUI::folder, "folder"},
    {TargetKindUI::application, "application"},
    {TargetKindUI::clipboard, "clipboard"},
    {TargetKindUI::key, "key"},
    {TargetKindUI::cursorHighlight, "cursorHighlight"},
    {TargetKindUI::zoomToCursor, "zoomToCursor"},
    {TargetKindUI::annotate, "annotate"},
    {TargetKindUI::output, "output"},
    {TargetKindUI::flow, "flow"},
}}};

// In case order.
constexpr std::string_view titles[] = {"Open Folder",     "Launch App",     "Clipboard",
                                       "Key Command",     "Cursor Highlight", "Zoom to Cursor",
                                       "Annotate Screen", "Vantrel Action", "Flow Graph"};

}  // namespace

std::string_view rawValue(TargetKindUI kind) { return names.text(kind); }
std::optional<TargetKindUI> fromRawValue(std::string_view text) { return names.parse(text); }
std::string_view title(TargetKindUI kind) { return titles[static_cast<int>(kind)]; }

}  // namespace vantrel::TargetKindsUI
