#include "UI/Inspector/DelayEditor.h"

#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/InspectorEditing.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;

DelayEditor::DelayEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent)
    : PropertiesEditor(node, editing, parent),
      seconds_(Parts::numberField(NumberTextField::NumberKind::decimalNumber, 80, QStringLiteral("Delay in seconds"),
                                  [](double seconds) { return QString::asprintf("%.3f", seconds); }))
{
    QVBoxLayout* column = Parts::column(this, 8);
    column->addLayout(Parts::fieldRow({{QStringLiteral("Seconds"), seconds_}}));
    column->addWidget(Parts::note(QStringLiteral("Minimum: 0.001s")));

    connect(seconds_, &EditableNumberTextField::valueEdited, this, [this](double seconds) {
        // The definition raises a delay below the floor to it.
        this->editing().update<DelayDefinition>(
            nodeID(), [seconds](const DelayDefinition& delay) { return DelayDefinition(seconds, delay.name); });
    });
    refresh(node);
}

void DelayEditor::refresh(const GraphNode& node)
{
    if (const auto* delay = node.kind.get<DelayDefinition>()) seconds_->setValue(delay->delaySeconds);
}

}  // namespace vantrel
