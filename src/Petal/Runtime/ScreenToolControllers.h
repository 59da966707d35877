#pragma once

#include "Petal/Runtime/PetalScreenTools.h"

namespace vantrel {

class AnnotationController;
class CursorHighlightController;
class ZoomToCursorController;

// The screen tools Petal entries and the Petal editor switch: the highlight
// ring, lens and drawing layer controllers behind the runtime's screen tool
// interface.
class ScreenToolControllers final : public PetalScreenTools {
public:
    ScreenToolControllers(CursorHighlightController& highlight, ZoomToCursorController& zoom,
                          AnnotationController& annotation);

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
