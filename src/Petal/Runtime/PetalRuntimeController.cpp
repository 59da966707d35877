#include "Petal/Runtime/PetalRuntimeController.h"

#include "Petal/Persistence/PetalStore.h"

#include <QString>
#include <QtGlobal>

#include <exception>

namespace vantrel {

PetalRuntimeController::PetalRuntimeController(PetalStore& store) : store_(store) {}

PetalRuntimeController& PetalRuntimeController::shared()
{
    static PetalRuntimeController controller(PetalStore::shared());
    PetalRuntime::registerShared(&controller);
    return controller;
}

std::optional<std::string> PetalRuntimeController::present(const PetalPresentationRequest& request)
{
    try {
        store_.load(request.petalID);
    } catch (const std::exception& error) {
        qWarning("Petal present failed: %s", error.what());
        return std::string(error.what());
    }
    return std::string("The Petal overlay is not available yet.");
}

void PetalRuntimeController::handleTriggerEnded() {}

}  // namespace vantrel
