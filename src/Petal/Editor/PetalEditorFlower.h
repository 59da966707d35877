#pragma once

#include "Petal/Models/PetalLayoutMode.h"

#include <cstdint>
#include <string>

namespace vantrel {

class PetalEditorController;

// The flower page's operations on the draft: name and leaf count, the
// Global Petal, the layout mode and the size and scroll sliders. Each edit
// goes through the editor's draft, so the preview and the autosave follow;
// without a draft nothing happens.
class PetalEditorFlower {
public:
    explicit PetalEditorFlower(PetalEditorController& editor) : editor_(editor) {}

    // The name as typed, not trimmed.
    void setName(const std::string& name);
    // Grows or shrinks the leaves (1...9) and selects the first ordered leaf.
    void setLeafCount(std::int64_t count);
    // Makes sure a Petal named "Global" exists and reads the store again.
    void ensureGlobalWorkspace();

    void applyLayoutMode(PetalLayoutMode mode);
    void setRotation(double degrees);
    void setPetalWidth(double degrees);
    void setDiameter(double diameter);
    void setCenterHole(double diameter);
    void applyScrollSensitivity(double sensitivity);

    // The scroll slider's position and label for the draft (the default
    // threshold without one).
    double scrollSliderPosition() const;
    std::string scrollSensitivityLabel() const;
    double scrollSensitivity() const;

private:
    double scrollThreshold() const;

    PetalEditorController& editor_;
};

}  // namespace vantrel
