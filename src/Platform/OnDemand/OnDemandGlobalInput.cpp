#include "Platform/OnDemand/OnDemandGlobalInput.h"

namespace vantrel {

OnDemandGlobalInput::OnDemandGlobalInput(MadeOnFirstUse<GlobalInputSource>::Make make) : backend_(std::move(make)) {}

OnDemandGlobalInput::~OnDemandGlobalInput()
{
    // Leave the backend before it goes: it is a member, destroyed before
    // the listener part of this object.
    if (backend_.isMade()) backend().removeListener(this);
}

void OnDemandGlobalInput::wantedInterestsChanged()
{
    if (wantedInterests() == 0) {
        if (backend_.isMade()) backend().removeListener(this);
        return;
    }
    backend().addListener(this, wantedInterests());
}

}  // namespace vantrel
