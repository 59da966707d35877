#pragma once

#include "UI/Inspector/SegmentedPicker.h"
#include "UI/Inspector/TriggerUIType.h"

namespace vantrel {

// The segmented form of the trigger type picker, for cycle and sequence
// triggers and a sequence's cancel trigger: "Gesture", "MIDI", "Keyboard",
// "Mouse". A click on another kind reports it; the embedding view writes
// that kind's default.
class TriggerTypeSegments final : public SegmentedPicker {
    Q_OBJECT

public:
    explicit TriggerTypeSegments(QWidget* parent = nullptr);

    TriggerUIType type() const { return static_cast<TriggerUIType>(value()); }
    void setType(TriggerUIType type) { setValue(static_cast<int>(type)); }
    QAbstractButton* segment(TriggerUIType type) const { return SegmentedPicker::segment(static_cast<int>(type)); }

signals:
    void typeChosen(vantrel::TriggerUIType type);
};

}  // namespace vantrel
