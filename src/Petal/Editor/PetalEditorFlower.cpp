#include "Petal/Editor/PetalEditorFlower.h"

#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalFlowerSettings.h"
#include "Petal/Persistence/PetalStore.h"

#include <exception>

namespace vantrel {

void PetalEditorFlower::setName(const std::string& name)
{
    editor_.editDraft([&name](PetalDefinition& petal) { petal.name = name; });
}

void PetalEditorFlower::setLeafCount(std::int64_t count)
{
    if (!editor_.draft()) return;
    editor_.editDraft([count](PetalDefinition& petal) { PetalFlowerSettings::setLeafCount(petal, count); });
    const std::vector<PetalLeaf> ordered = editor_.draft()->orderedLeaves();
    editor_.setSelectedLeafID(ordered.empty() ? std::nullopt : std::optional<Uuid>(ordered.front().id));
}

void PetalEditorFlower::ensureGlobalWorkspace()
{
    try {
        editor_.services().store->ensureGlobalPetal();
    } catch (const std::exception& error) {
        editor_.setError(error.what());
        return;
    }
    editor_.reload();
    editor_.setStatus("Global ready");
}

void PetalEditorFlower::applyLayoutMode(PetalLayoutMode mode)
{
    if (!editor_.draft()) return;
    editor_.editDraft([mode](PetalDefinition& petal) { PetalFlowerSettings::applyLayoutMode(petal, mode); });
    editor_.noteEdit();
}

void PetalEditorFlower::setRotation(double degrees)
{
    editor_.editDraft([degrees](PetalDefinition& petal) {
        petal.appearance.rotationDegrees = PetalFlowerSettings::rotationToStore(degrees);
    });
}

void PetalEditorFlower::setPetalWidth(double degrees)
{
    editor_.editDraft([degrees](PetalDefinition& petal) {
        petal.appearance.leafSpanDegrees = PetalFlowerSettings::petalWidthToStore(degrees);
    });
}

void PetalEditorFlower::setDiameter(double diameter)
{
    editor_.editDraft([diameter](PetalDefinition& petal) { petal.layout.diameter = diameter; });
}

void PetalEditorFlower::setCenterHole(double diameter)
{
    editor_.editDraft([diameter](PetalDefinition& petal) { PetalFlowerSettings::setCenterHole(petal, diameter); });
}

void PetalEditorFlower::applyScrollSensitivity(double sensitivity)
{
    editor_.editDraft(
        [sensitivity](PetalDefinition& petal) { PetalFlowerSettings::applyScrollSensitivity(petal, sensitivity); });
}

double PetalEditorFlower::scrollThreshold() const
{
    return editor_.draft() ? editor_.draft()->interaction.scrollDeltaThreshold
                           : PetalInteractionSettings::defaults().scrollDeltaThreshold;
}

double PetalEditorFlower::scrollSliderPosition() const
{
    return PetalFlowerSettings::scrollSliderPosition(scrollThreshold());
}

std::string PetalEditorFlower::scrollSensitivityLabel() const
{
    return PetalFlowerSettings::scrollSensitivityLabel(scrollThreshold());
}

double PetalEditorFlower::scrollSensitivity() const { return PetalFlowerSettings::scrollSensitivity(scrollThreshold()); }

}  // namespace vantrel
