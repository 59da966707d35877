#pragma once

#include "UI/Inspector/PropertiesEditor.h"

namespace vantrel {

class ThemedLabel;

// Stands in the "Properties" card for an editor that does not exist yet: a
// short muted note, nothing to edit.
class PlaceholderEditor : public PropertiesEditor {
    Q_OBJECT

public:
    PlaceholderEditor(const GraphNode& node, InspectorEditing& editing, const QString& note,
                      QWidget* parent = nullptr);

    QString note() const;
    void refresh(const GraphNode&) override {}

private:
    ThemedLabel* note_;
};

}  // namespace vantrel
