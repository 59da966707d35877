#pragma once

#include "Core/PetalPresentationMode.h"
#include "Core/Uuid.h"

namespace vantrel {

// What the Petal runtime is asked to show: which Petal, how it opens and
// closes, where, and whether it replaces an open one, may nest, and runs the
// actions of the entry chosen.
struct PetalPresentationRequest {
    Uuid petalID;
    PetalPresentationMode mode = PetalPresentationMode::adaptive;
    PetalCursorAnchor anchor = PetalCursorAnchor::currentCursor;
    bool cancelExisting = true;
    bool allowNested = false;
    bool executeActions = true;
    // Whether the frontmost application's workspace binding may put another
    // Petal in the requested one's place. The Petal editor's test buttons
    // turn it off: they show exactly the Petal being edited, whichever
    // application is in front.
    bool resolveWorkspace = true;

    friend bool operator==(const PetalPresentationRequest&, const PetalPresentationRequest&) = default;
};

}  // namespace vantrel
