#include "App/PetalPreparation.h"

#include "Engine/GraphEngine.h"
#include "Engine/VantrelPresetDocument.h"
#include "Platform/Time/Scheduler.h"

namespace vantrel {

PetalPreparation::PetalPreparation(GraphEngine& engine, Scheduler& scheduler, Prepare prepare, QObject* parent)
    : QObject(parent), engine_(engine), scheduler_(scheduler), prepare_(std::move(prepare))
{
}

void PetalPreparation::start()
{
    if (started_) return;
    started_ = true;
    connect(&engine_, &GraphEngine::graphChanged, this, &PetalPreparation::graphChanged);
    prepareNamed();
}

void PetalPreparation::graphChanged()
{
    // Most edits (a node dragged, a value typed) name the same Petals.
    if (pending_ || VantrelPresetDocument::referencedPetalIDs(engine_.graph()) == prepared_) return;
    pending_ = true;
    scheduler_.schedule(settleSeconds, this, [this] { prepareNamed(); });
}

void PetalPreparation::prepareNamed()
{
    pending_ = false;
    std::set<Uuid> named = VantrelPresetDocument::referencedPetalIDs(engine_.graph());
    std::vector<Uuid> added;
    for (const Uuid& id : named)
        if (!prepared_.contains(id)) added.push_back(id);
    prepared_ = std::move(named);
    if (!added.empty()) prepare_(added);
}

}  // namespace vantrel
