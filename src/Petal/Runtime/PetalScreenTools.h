#pragma once

#include "Petal/Models/PetalAnnotateConfig.h"
#include "Petal/Models/PetalCursorHighlightConfig.h"
#include "Petal/Models/PetalZoomToCursorConfig.h"

namespace vantrel {

// The three screen tools a Petal entry can switch: the cursor highlight
// ring, the magnifying lens and the drawing layer. Each toggle call toggles
// its tool with the entry's settings (starts it, or stops or changes one
// that is shown). The Petal editor's previews show the ring and the drawing
// layer afresh with the settings being edited. The tools register
// themselves at start-up; main thread only.
class PetalScreenTools {
public:
    virtual ~PetalScreenTools() = default;

    virtual void toggleCursorHighlight(const PetalCursorHighlightConfig& config) = 0;
    virtual void toggleZoomToCursor(const PetalZoomToCursorConfig& config) = 0;
    virtual void toggleAnnotation(const PetalAnnotateConfig& config) = 0;

    // The Petal editor's "Preview" buttons: the tool at once with these
    // settings, replacing one that is shown (a second press shows it anew).
    virtual void showCursorHighlight(const PetalCursorHighlightConfig& config) = 0;
    virtual void showAnnotation(const PetalAnnotateConfig& config) = 0;

    // The registered tools; before any are registered, a stand-in that
    // shows nothing and says so on the console.
    static PetalScreenTools& shared();
    // Not owned; nullptr unregisters.
    static void registerShared(PetalScreenTools* tools);
};

}  // namespace vantrel
