#pragma once

#include "Core/ActionDefinition.h"
#include "UI/Inspector/ActionUIType.h"
#include "UI/Inspector/PropertiesEditor.h"

namespace vantrel {

class MenuPicker;
class ProminentButton;

// The "Properties" content of an action node: the "Type" menu of the 13
// actions, the controls of the node's action below it, and "Test", which
// performs the action once through the same executor the flow engine uses
// (trigger value 100, the node's own MIDI destinations; a failure is not
// shown here).
//
// Choosing another type replaces the node's whole action by that type's
// default; the node's name and MIDI destinations stay, so destinations
// picked for one MIDI type are there again after a switch and back.
// Picking the type the node already has changes nothing.
class ActionEditor : public PropertiesEditor {
    Q_OBJECT

public:
    ActionEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);

    MenuPicker* typePicker() const { return picker_; }
    PropertiesEditor* outputEditor() const { return output_; }
    ProminentButton* testButton() const { return test_; }

    void refresh(const GraphNode& node) override;

    // The Petal new show-Petal actions open: the store's default Petal
    // (created when there is none); none when the store fails.
    static std::optional<Uuid> defaultPetal();

private:
    void chooseType(ActionUIType type);
    void test();

    MenuPicker* picker_;
    PropertiesEditor* output_;
    ProminentButton* test_;
    ActionDefinition definition_;
};

}  // namespace vantrel
