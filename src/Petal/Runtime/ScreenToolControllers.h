#pragma once

#include "Petal/Runtime/PetalScreenTools.h"

namespace vantrel {

class AnnotationController;
class CursorHighlightController;
class ZoomToCursorController;

// The screen tools Petal entries and the Petal editor switch: the shared
// highlight ring, lens and drawing layer controllers behind the runtime's
// screen tool interface. Registered at start-up.
class ScreenToolControllers final : public PetalScreenTools {
public:
    ScreenToolControllers(CursorHighlightController& highlight, ZoomToCursorController& zoom,
                          AnnotationController& annotation);

    // The shared controllers on the installed platform backends.
    static ScreenToolControllers& shared();

    void toggleCursorHighlight(const PetalCursorHighlightConfig& config) override;
    void showCursorHighlight(const PetalCursorHighlightConfig& config) override;
    void toggleZoomToCursor(const PetalZoomToCursorConfig& config) override;
    void toggleAnnotation(const PetalAnnotateConfig& config) override;
    void showAnnotation(const PetalAnnotateConfig& config) override;

private:
    CursorHighlightController& highlight_;
    ZoomToCursorController& zoom_;
    AnnotationController& annotation_;
};

}  // namespace vantrel
