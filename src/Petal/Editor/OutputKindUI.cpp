#include "Petal/Editor/OutputKindUI.h"

#include "Core/EnumText.h"

namespace vantrel::OutputKindsUI {

namespace {

constexpr EnumText<OutputKindUI, 4> names{{{
    {OutputKindUI::openFinderPath, "openFinderPath"},
    {OutputKindUI::launchApp, "launchApp"},
    {OutputKindUI::key, "key"},
    {OutputKindUI::typeText, "typeText"},
}}};

// In case order.
constexpr std::string_view titles[] = {"Open Folder", "Launch App", "Key Command", "Type Text"};

}  // namespace

std::string_view rawValue(OutputKindUI kind) { return names.text(kind); }
std::optional<OutputKindUI> fromRawValue(std::string_view text) { return names.parse(text); }
std::string_view title(OutputKindUI kind) { return titles[static_cast<int>(kind)]; }

}  // namespace vantrel::OutputKindsUI
