#pragma once

#include "Core/ActionDefinition.h"
#include "UI/Inspector/PropertiesEditor.h"

#include <functional>

namespace vantrel {

// The block of controls for one kind of action output, shown by the action
// editor under its "Type" menu. It shows the node's output as the graph now
// has it, and every edit writes the whole output back: the payload as
// shown with the edited values replaced. The node's name and MIDI
// destinations are left as the graph has them.
class ActionOutputEditor : public PropertiesEditor {
    Q_OBJECT

public:
    ActionOutputEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);

    void refresh(const GraphNode& node) final;

protected:
    const ActionDefinition& definition() const { return definition_; }
    // The payload shown (the editor is built for one output case).
    template <class P>
    const P& payload() const
    {
        return *definition_.output.get<P>();
    }
    // Replaces the node's output.
    void write(const OutputType& output);
    // The payload shown, changed by `change`, written back.
    template <class P>
    void edit(const std::function<void(P&)>& change)
    {
        P changed = payload<P>();
        change(changed);
        write(changed);
    }

    // Shows `definition` in the controls, leaving a field the user is typing in as typed.
    virtual void show(const ActionDefinition& definition) = 0;

private:
    ActionDefinition definition_;
};

}  // namespace vantrel
