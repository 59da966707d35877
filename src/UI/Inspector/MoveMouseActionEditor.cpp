#include "UI/Inspector/MoveMouseActionEditor.h"

#include "Platform/HapticFeedback.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/LearnMouseMoveButton.h"

#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;
using Move = OutputType::MouseMoveToPosition;

MoveMouseActionEditor::MoveMouseActionEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent)
    : ActionOutputEditor(node, editing, parent),
      x_(Parts::coordinateField(QStringLiteral("X position"))),
      y_(Parts::coordinateField(QStringLiteral("Y position"))),
      learn_(new LearnMouseMoveButton)
{
    QVBoxLayout* column = Parts::column(this, 6);
    column->addLayout(Parts::fieldRow({{QStringLiteral("X"), x_}, {QStringLiteral("Y"), y_}}));
    column->addWidget(Parts::note(QStringLiteral("Moves the cursor without clicking.")));
    column->addLayout(Parts::trailingRow(learn_));

    connect(x_, &EditableNumberTextField::valueEdited, this,
            [this](double x) { edit<Move>([x](Move& move) { move.x = x; }); });
    connect(y_, &EditableNumberTextField::valueEdited, this,
            [this](double y) { edit<Move>([y](Move& move) { move.y = y; }); });
    connect(learn_, &LearnMouseMoveButton::positionLearned, this, [this](double x, double y) {
        HapticFeedback::alignment();
        write(Move{x, y});
    });
    show(definition());
}

void MoveMouseActionEditor::show(const ActionDefinition& definition)
{
    const Move& move = *definition.output.get<Move>();
    x_->setValue(move.x);
    y_->setValue(move.y);
}

}  // namespace vantrel
