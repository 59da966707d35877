#pragma once

namespace tavlin {

// What the views beneath a canvas may want to know about it while drawing.
struct TavlinRenderActivity {
    bool isCanvasNavigating = false;  // the canvas is being panned or zoomed

    friend bool operator==(const TavlinRenderActivity&, const TavlinRenderActivity&) = default;
};

}  // namespace tavlin
