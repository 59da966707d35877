#include "Petal/Runtime/ScreenToolControllers.h"

#include "Petal/Runtime/AnnotationController.h"
#include "Petal/Runtime/CursorHighlightController.h"
#include "Petal/Runtime/ZoomToCursorController.h"

namespace vantrel {

ScreenToolControllers::ScreenToolControllers(CursorHighlightController& highlight, ZoomToCursorController& zoom,
                                             AnnotationController& annotation)
    : highlight_(highlight), zoom_(zoom), annotation_(annotation)
{
}

void ScreenToolControllers::toggleCursorHighlight(const PetalCursorHighlightConfig& config)
{
    highlight_.toggle(config);
}

void ScreenToolControllers::showCursorHighlight(const PetalCursorHighlightConfig& config) { highlight_.show(config); }

void ScreenToolControllers::toggleZoomToCursor(const PetalZoomToCursorConfig& config) { zoom_.toggle(config); }

void ScreenToolControllers::toggleAnnotation(const PetalAnnotateConfig& config) { annotation_.toggle(config); }

void ScreenToolControllers::showAnnotation(const PetalAnnotateConfig& config) { annotation_.preview(config); }

}  // namespace vantrel
