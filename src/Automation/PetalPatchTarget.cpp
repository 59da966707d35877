#include "Automation/PetalPatchTarget.h"

#include "Automation/PetalAutomationError.h"
#include "Core/StartingApplications.h"
#include "Core/Json/JsonReader.h"

namespace vantrel {

namespace {

constexpr std::string_view defaultFolder = "~/Downloads";
constexpr std::uint16_t returnKeyCode = 36;

std::string orDefault(const std::optional<std::string>& given, std::string_view fallback)
{
    return given.value_or(std::string(fallback));
}

}  // namespace

PetalPatchTarget PetalPatchTarget::fromJson(const json::Reader& reader)
{
    return PetalPatchTarget{
        .targetType = reader.get<std::string>("targetType"),
        .path = reader.getOptional<std::string>("path"),
        .bundleIdentifier = reader.getOptional<std::string>("bundleIdentifier"),
        .appName = reader.getOptional<std::string>("appName"),
        .text = reader.getOptional<std::string>("text"),
        .keyCode = reader.getOptional<std::uint16_t>("keyCode"),
        .modifiers = reader.getOptional<std::uint64_t>("modifiers"),
    };
}

PetalTarget PetalPatchTarget::build() const
{
    if (targetType == "folder") return PetalTarget::Folder{orDefault(path, defaultFolder)};
    if (targetType == "application") {
        const NamedApplication browser = StartingApplications::current().webBrowser;
        return PetalTarget::Application{orDefault(bundleIdentifier, browser.id), orDefault(appName, browser.name)};
    }
    if (targetType == "clipboard") return PetalTarget::Clipboard{text.value_or(std::string()), false};
    if (targetType == "key")
        return OutputType(OutputType::Key{KeyCombo{keyCode.value_or(returnKeyCode), modifiers.value_or(0)}});
    if (targetType == "openFinderPath") return OutputType(OutputType::OpenFinderPath{orDefault(path, defaultFolder)});
    if (targetType == "flow") return PetalTarget::Flow{Uuid::random(), std::nullopt, "Petal Graph"};
    throw PetalAutomationError::invalidPatch("Unknown targetType " + targetType);
}

}  // namespace vantrel
