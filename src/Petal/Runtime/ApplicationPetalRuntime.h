#pragma once

#include "Petal/Runtime/AnnotationController.h"
#include "Petal/Runtime/CursorHighlightController.h"
#include "Petal/Runtime/PetalRuntimeController.h"
#include "Petal/Runtime/ScreenToolControllers.h"
#include "Petal/Runtime/ZoomToCursorController.h"

namespace vantrel {

// The Petal runtime and the three screen tools of the running program, on
// the installed platform backends and the shared stores. While it exists,
// show-Petal actions (PetalRuntime::shared()) and the Petal editor's
// previews (PetalScreenTools::shared()) reach it.
//
// The program makes it beside the application object, which it never
// outlives: its windows (the overlay, the ring, the lens, the drawing layer)
// go with it. As a function-local static it would be destroyed by exit(),
// after the application object or with the X connection already gone.
class ApplicationPetalRuntime {
public:
    ApplicationPetalRuntime();
    ~ApplicationPetalRuntime();
    ApplicationPetalRuntime(const ApplicationPetalRuntime&) = delete;
    ApplicationPetalRuntime& operator=(const ApplicationPetalRuntime&) = delete;

    PetalRuntimeController& runtime() { return runtime_; }
    ScreenToolControllers& tools() { return tools_; }

private:
    CursorHighlightController highlight_;
    ZoomToCursorController zoom_;
    AnnotationController annotation_;
    ScreenToolControllers tools_;
    PetalRuntimeController runtime_;
};

}  // namespace vantrel
