#pragma once

namespace vantrel {

// Where the Petal runtime stands: nothing shown, a Petal shown in one of
// its three ways, or closing (`executing` and `cancelling` last only for
// the moment of a teardown).
enum class PetalInvocationState { idle, presentingMomentary, presentingLatched, presentingSticky, executing, cancelling };

inline bool isPresenting(PetalInvocationState state)
{
    return state == PetalInvocationState::presentingMomentary || state == PetalInvocationState::presentingLatched
           || state == PetalInvocationState::presentingSticky;
}

}  // namespace vantrel
