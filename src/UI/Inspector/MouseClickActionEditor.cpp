#include "UI/Inspector/MouseClickActionEditor.h"

#include "UI/Inspector/EditorParts.h"
#include "UI/ThemedLabel.h"

#include <QVBoxLayout>

namespace vantrel {

QString MouseClickActionEditor::buttonTitle(OutputType::MouseButton button)
{
    QString title = EditorParts::text(OutputType::mouseButtonName(button));
    if (!title.isEmpty()) title[0] = title[0].toUpper();
    return title;
}

MouseClickActionEditor::MouseClickActionEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent)
    : ActionOutputEditor(node, editing, parent),
      button_(new ThemedLabel(QString(), 11, QFont::Normal, ThemedLabel::Ink::muted))
{
    EditorParts::column(this, 6)->addWidget(button_);
    show(definition());
}

void MouseClickActionEditor::show(const ActionDefinition& definition)
{
    button_->setText(QStringLiteral("Button: ") + buttonTitle(definition.output.get<OutputType::MouseClick>()->button));
}

}  // namespace vantrel
