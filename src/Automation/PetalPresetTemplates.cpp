#include "Automation/PetalPresetTemplates.h"

#include "Automation/PetalPatchVocabulary.h"
#include "Core/StartingApplications.h"

namespace vantrel::PetalPresetTemplates {

namespace {

constexpr std::int64_t templateLeafCount = 6;
constexpr std::uint16_t spaceKeyCode = 49;

PetalDefinition workspaceNamed(const std::string& name)
{
    PetalDefinition petal = PetalDefinition::workspaceTemplate();
    petal.name = name;
    return petal;
}

PetalDefinition finder(const std::string& name)
{
    PetalDefinition petal = workspaceNamed(name);
    petal.appearance.styleName = "Spotlight Glass";
    // Shown over the desktop's file manager; without one the Petal is bound
    // to nothing rather than to an application no desktop has.
    const NamedApplication files = StartingApplications::current().fileManager;
    if (!files.id.empty()) petal.appBindings = {PetalAppBinding{Uuid::random(), files.id, files.name, petal.id}};
    return petal;
}

PetalDefinition logic(const std::string& name)
{
    PetalDefinition petal = PetalDefinition::empty(name, templateLeafCount);
    petal.appearance.styleName = "Lotus";
    petal.appearance.shapeFamily = PetalShapeFamily::lotus;
    petal.appearance.allowOverlapFan = true;
    petal.appearance.hoverMagnification = 1.5;
    if (!petal.leaves.empty()) {
        PetalLeaf& first = petal.leaves.front();
        first.label = std::string(logicFirstLeafLabel);
        first.module = PetalModule::SingleAction{
            PetalPatchVocabulary::entry("Space", OutputType(OutputType::Key{KeyCombo{spaceKeyCode, 0}}))};
    }
    return petal;
}

PetalDefinition ableton(const std::string& name)
{
    PetalDefinition petal = PetalDefinition::empty(name, templateLeafCount);
    petal.appearance.styleName = "Rose";
    petal.appearance.shapeFamily = PetalShapeFamily::rose;
    petal.appearance.allowOverlapFan = true;
    if (!petal.leaves.empty()) {
        PetalLeaf& first = petal.leaves.front();
        first.label = "Session";
        first.module = PetalModule::ApplicationCollection{
            {PetalPatchVocabulary::entry("Ableton Live", PetalTarget::Application{"com.ableton.live", "Ableton Live"})},
            true};
    }
    return petal;
}

}  // namespace

PetalDefinition build(const std::string& name, std::string_view templateWord)
{
    const std::string word = PetalPatchVocabulary::lowercased(templateWord);
    if (word == "workspace" || word == "default") return workspaceNamed(name);
    if (word == "finder") return finder(name);
    if (word == "logic") return logic(name);
    if (word == "ableton") return ableton(name);
    return PetalDefinition::empty(name, templateLeafCount);
}

void bindToSelf(PetalDefinition& petal, const Uuid& previous)
{
    for (PetalAppBinding& binding : petal.appBindings)
        if (binding.petalID == previous) binding.petalID = petal.id;
}

}  // namespace vantrel::PetalPresetTemplates
