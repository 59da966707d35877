#include "Petal/Editor/PetalEditorBindings.h"

#include "Core/StartingApplications.h"
#include "Petal/Editor/PetalEditorController.h"

#include <algorithm>

namespace vantrel {

PetalAppBinding PetalEditorBindings::newBinding(const PetalDefinition& draft, const std::vector<PetalDefinition>& petals)
{
    Uuid shown = draft.id;
    for (const PetalDefinition& petal : petals) {
        if (petal.id == draft.id) continue;
        shown = petal.id;
        break;
    }
    const NamedApplication files = StartingApplications::current().fileManager;
    return PetalAppBinding{Uuid::random(), files.id, files.name, shown};
}

std::string PetalEditorBindings::title(const PetalAppBinding& binding)
{
    return binding.appName.empty() ? binding.bundleIdentifier : binding.appName;
}

void PetalEditorBindings::add()
{
    if (!editor_.draft()) return;
    const PetalAppBinding binding = newBinding(*editor_.draft(), editor_.petals());
    editor_.editDraft([&binding](PetalDefinition& petal) { petal.appBindings.push_back(binding); });
}

template <class Change>
void PetalEditorBindings::editBinding(const Uuid& binding, Change change)
{
    editor_.editDraft([&](PetalDefinition& petal) {
        const auto found = std::find_if(petal.appBindings.begin(), petal.appBindings.end(),
                                        [&binding](const PetalAppBinding& b) { return b.id == binding; });
        if (found != petal.appBindings.end()) change(*found);
    });
}

void PetalEditorBindings::setBundleIdentifier(const Uuid& binding, const std::string& bundleIdentifier)
{
    editBinding(binding, [&](PetalAppBinding& b) { b.bundleIdentifier = bundleIdentifier; });
}

void PetalEditorBindings::setAppName(const Uuid& binding, const std::string& appName)
{
    editBinding(binding, [&](PetalAppBinding& b) { b.appName = appName; });
}

void PetalEditorBindings::setPetal(const Uuid& binding, const Uuid& petal)
{
    editBinding(binding, [&](PetalAppBinding& b) { b.petalID = petal; });
}

void PetalEditorBindings::remove(const Uuid& binding)
{
    editor_.editDraft([&binding](PetalDefinition& petal) {
        std::erase_if(petal.appBindings, [&binding](const PetalAppBinding& b) { return b.id == binding; });
    });
}

}  // namespace vantrel
