#pragma once

#include "Automation/PetalListResult.h"
#include "Automation/PetalPatchResult.h"
#include "Automation/PetalSummary.h"
#include "Core/Uuid.h"
#include "Petal/Persistence/PetalStore.h"

#include <QString>

#include <string>
#include <string_view>

namespace vantrel {

// Lists and summarises the stored Petals and stores new ones built from
// Petal patches and named templates, always through the Petal store (which
// validates, backs up and writes atomically). Stateless; runs on its
// caller's thread. No window calls these; they are a programming interface.
//
// Failures: PetalAutomationError, the store's PetalStoreError and, for a
// patch that is not a readable document, the JSON reader's DecodeError, each
// unchanged. A failing call stores nothing.
namespace PetalAutomationService {

// The Petal store's folder.
QString defaultPetalsPath(const PetalStore& store = PetalStore::shared());

PetalListResult list(const PetalStore& store = PetalStore::shared());
PetalSummary inspect(const Uuid& id, const PetalStore& store = PetalStore::shared());

// Builds a new Petal from the patch and, unless `dryRun`, stores it and
// reports it as read back. Validation errors fail the call, also in a dry
// run; warnings pass unreported.
PetalPatchResult applyPatch(std::string_view patch, bool dryRun = false,
                            const PetalStore& store = PetalStore::shared());

// Builds a Petal from a template word and stores it; a stored Petal of the
// same name (ignoring case) is replaced, keeping its identifier.
PetalSummary createPreset(const std::string& name, std::string_view templateWord,
                          const PetalStore& store = PetalStore::shared());

}  // namespace PetalAutomationService

}  // namespace vantrel
