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
    // A show-Petal action opens the Petal that the frontmost application's
    // workspace binding names in its place; a test of one Petal shows
    // exactly that Petal.
    bool followsWorkspaceBindings = true;

    // The request of the Petal editor's test buttons: exactly this Petal,
    // latched at the pointer; `executeActions` false only previews.
    static PetalPresentationRequest editorTest(const Uuid& petalID, bool executeActions)
    {
        return {petalID, PetalPresentationMode::latched, PetalCursorAnchor::currentCursor, true, false, executeActions,
                false};
    }

    friend bool operator==(const PetalPresentationRequest&, const PetalPresentationRequest&) = default;
};

}  // namespace vantrel
