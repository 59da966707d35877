#include "Automation/PetalAutomationService.h"

#include "Automation/PetalAutomationError.h"
#include "Automation/PetalPatchDocument.h"
#include "Automation/PetalPatchReferences.h"
#include "Automation/PetalPresetTemplates.h"
#include "Core/Json/JsonReader.h"
#include "Petal/Models/PetalValidator.h"

namespace vantrel::PetalAutomationService {

namespace {

constexpr std::int64_t supportedVersion = 1;

std::vector<std::string> errorMessages(const PetalDefinition& petal)
{
    std::vector<std::string> messages;
    for (const PetalValidationIssue& issue : PetalValidator::validate(petal))
        if (issue.isError()) messages.push_back(issue.message);
    return messages;
}

}  // namespace

QString defaultPetalsPath(const PetalStore& store) { return store.directoryPath(); }

PetalListResult list(const PetalStore& store)
{
    PetalListResult result;
    for (const PetalDefinition& petal : store.listPetals()) result.petals.push_back(PetalSummary::of(petal));
    result.directory = store.directoryPath().toStdString();
    return result;
}

PetalSummary inspect(const Uuid& id, const PetalStore& store) { return PetalSummary::of(store.load(id)); }

PetalPatchResult applyPatch(std::string_view patch, bool dryRun, const PetalStore& store)
{
    const auto document = json::decodeDocument<PetalPatchDocument>(patch);
    if (document.version != supportedVersion) throw PetalAutomationError::unsupportedPatchVersion(document.version);

    std::optional<PetalDefinition> petal;
    PetalPatchReferences references;
    for (const PetalPatchOperation& operation : document.operations) operation.apply(petal, references);
    if (!petal) throw PetalAutomationError::invalidPatch("Patch produced no petal.");

    if (auto messages = errorMessages(*petal); !messages.empty())
        throw PetalAutomationError::validationFailed(std::move(messages));

    if (!dryRun) {
        store.save(*petal);
        petal = store.load(petal->id);
    }
    return PetalPatchResult{
        .dryRun = dryRun,
        .petalID = petal->id.toString(),
        .references = references.table(),
        .summary = PetalSummary::of(*petal),
    };
}

PetalSummary createPreset(const std::string& name, std::string_view templateWord, const PetalStore& store)
{
    PetalDefinition petal = PetalPresetTemplates::build(name, templateWord);
    if (const auto existing = store.petalNamed(name)) {
        const Uuid built = petal.id;
        petal.id = existing->id;
        PetalPresetTemplates::bindToSelf(petal, built);
    }
    store.save(petal);
    return PetalSummary::of(petal);
}

}  // namespace vantrel::PetalAutomationService
