#pragma once

#include "Core/MouseTrigger.h"
#include "UI/Inspector/TriggerInputEditor.h"

namespace vantrel {

class EditableNumberTextField;
class MenuPicker;
class ModifierSection;
class SegmentedPicker;
class ThemedLabel;

// The mouse button of a plain, cycle or sequence trigger, its hold time and
// the modifier keys. A plain trigger offers the right button and buttons 2
// to 4 in a menu, choosing the right button gives it at least the default
// hold and any other button none; cycle and sequence triggers offer left,
// right and middle as segments and keep the hold time. The hold row shows
// for the right button or any hold time; a hold is written within 0.1 to
// 1.5 seconds, and a right button is never written without one.
class MouseTriggerEditor final : public TriggerInputEditor {
    Q_OBJECT

public:
    MouseTriggerEditor(const GraphNode& node, InspectorEditing& editing, TriggerSlot slot, QWidget* parent = nullptr);

    void refresh(const GraphNode& node) override;

    // Plain triggers only.
    MenuPicker* buttonMenu() const { return menu_; }
    ThemedLabel* holdNote() const { return note_; }
    // Cycle and sequence triggers only.
    SegmentedPicker* buttonSegments() const { return segments_; }
    QWidget* holdRow() const { return holdRow_; }
    EditableNumberTextField* holdField() const { return hold_; }
    ModifierSection* modifierSection() const { return modifiers_; }

    // The trigger as written: a right button whose hold time is 0 (or not a
    // number) holds for the default time, so what the field shows is stored.
    static MouseTrigger written(std::int64_t buttonNumber, std::uint64_t modifiers, double holdSeconds);

private:
    void chooseButton(std::int64_t buttonNumber);

    MouseTrigger shown_;
    MenuPicker* menu_ = nullptr;
    SegmentedPicker* segments_ = nullptr;
    QWidget* holdRow_;
    EditableNumberTextField* hold_;
    ThemedLabel* note_ = nullptr;
    ModifierSection* modifiers_;
};

}  // namespace vantrel
