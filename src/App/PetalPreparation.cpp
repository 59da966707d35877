#include "App/PetalPreparation.h"

#include "Engine/GraphEngine.h"
#include "Engine/VantrelPresetDocument.h"
#include "Platform/Time/Scheduler.h"

#include <algorithm>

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
    if (settling_ || VantrelPresetDocument::referencedPetalIDs(engine_.graph()) == prepared_) return;
    settling_ = true;
    scheduler_.schedule(settleSeconds, this, [this] { prepareNamed(); });
}

void PetalPreparation::prepareNamed()
{
    settling_ = false;
    std::set<Uuid> named = VantrelPresetDocument::referencedPetalIDs(engine_.graph());
    if (named.size() > mostPrepared) named.erase(std::next(named.begin(), mostPrepared), named.end());
    // Petals no longer named are not drawn; those newly named are.
    std::erase_if(waiting_, [&named](const Uuid& id) { return !named.contains(id); });
    for (const Uuid& id : named)
        if (!prepared_.contains(id)) waiting_.push_back(id);
    prepared_ = std::move(named);
    if (waiting_.empty() || stepping_) return;
    stepping_ = true;
    scheduler_.schedule(0, this, [this] { prepareNext(); });
}

void PetalPreparation::prepareNext()
{
    if (waiting_.empty()) {
        stepping_ = false;
        return;
    }
    const Uuid id = waiting_.front();
    waiting_.pop_front();
    prepare_({id});
    scheduler_.schedule(0, this, [this] { prepareNext(); });
}

}  // namespace vantrel
