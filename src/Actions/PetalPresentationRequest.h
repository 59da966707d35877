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

    friend bool operator==(const PetalPresentationRequest&, const PetalPresentationRequest&) = default;
};

}  // namespace vantrel
