#include "Petal/Runtime/PetalFlowerContent.h"

#include "Petal/Persistence/PetalStyleManager.h"

#include <utility>

namespace vantrel {

PetalFlowerContent PetalFlowerContent::make(PetalDefinition definition, PetalSelectionSnapshot selection,
                                            std::string centerLabel, std::string subtitle)
{
    PetalFlowerContent content;
    content.definition = std::move(definition);
    content.selection = selection;
    content.centerLabel = std::move(centerLabel);
    content.subtitle = std::move(subtitle);
    content.style = PetalStyleManager::shared().current();
    return content;
}

std::string PetalFlowerContent::centerSubtitle() const
{
    return isSticky && selection.inDeadZone ? "Click to close" : subtitle;
}

}  // namespace vantrel
