#pragma once

#include "Petal/Models/PetalAnnotateConfig.h"
#include "Petal/Models/PetalCursorHighlightConfig.h"

#include <optional>
#include <string>

namespace vantrel {

// What the Petal editor's "Preview" buttons ask of the screen tools: show
// the cursor ring, or open the drawing layer, at once with the settings on
// screen. The overlays of the Petal runtime implement it and the
// application registers them at start-up. Each call answers why nothing
// could be shown (none when it is shown). Main thread only.
class ScreenToolPreview {
public:
    virtual ~ScreenToolPreview() = default;

    // Replaces a ring still on screen.
    virtual std::optional<std::string> showCursorHighlight(const PetalCursorHighlightConfig& config) = 0;
    // Replaces open drawing layers; stays until the user finishes it.
    virtual std::optional<std::string> showAnnotation(const PetalAnnotateConfig& config) = 0;

    // The registered overlays; before any are, a stand-in that shows
    // nothing and says so.
    static ScreenToolPreview& shared();
    // Not owned; nullptr unregisters.
    static void registerShared(ScreenToolPreview* overlays);
};

}  // namespace vantrel
