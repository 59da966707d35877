#pragma once

#include "UI/Inspector/TriggerUIType.h"
#include "UI/SegmentedPicker.h"

namespace vantrel {

// The segmented form of the trigger type picker, for cycle and sequence
// triggers and a sequence's cancel trigger: "Gesture", "MIDI", "Keyboard",
// "Mouse". A click on another kind reports it, and the embedding view writes
// that kind's default; a click on the kind shown keeps the input as it is.
class TriggerTypeSegments final : public SegmentedPicker {
    Q_OBJECT

public:
    explicit TriggerTypeSegments(QWidget* parent = nullptr);

    TriggerUIType type() const { return shown_; }
    void setType(TriggerUIType type);
    // Where a click chooses `type`.
    QPoint segmentCentre(TriggerUIType type) const { return segmentRect(static_cast<int>(type)).center(); }

signals:
    void typeChosen(vantrel::TriggerUIType type);

private:
    TriggerUIType shown_ = TriggerUIType::gesture;
};

}  // namespace vantrel
