#include "UI/Inspector/ClickAtPositionActionEditor.h"

#include "Platform/HapticFeedback.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/LearnMousePositionButton.h"
#include "UI/Inspector/ModifierSection.h"
#include "UI/Inspector/MouseClickActionEditor.h"
#include "UI/SegmentedPicker.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;
using Click = OutputType::MouseClickAtPosition;
using MouseButton = OutputType::MouseButton;

namespace {

QStringList buttonTitles()
{
    QStringList titles;
    for (MouseButton button : OutputType::allMouseButtons()) titles << MouseClickActionEditor::buttonTitle(button);
    return titles;
}

}  // namespace

ClickAtPositionActionEditor::ClickAtPositionActionEditor(const GraphNode& node, InspectorEditing& editing,
                                                         QWidget* parent)
    : ActionOutputEditor(node, editing, parent),
      x_(Parts::coordinateField(QStringLiteral("X position"))),
      y_(Parts::coordinateField(QStringLiteral("Y position"))),
      button_(new SegmentedPicker(buttonTitles())),
      modifiers_(new ModifierSection),
      learn_(new LearnMousePositionButton)
{
    QVBoxLayout* column = Parts::column(this, 6);
    column->addLayout(Parts::fieldRow({{QStringLiteral("X"), x_}, {QStringLiteral("Y"), y_}}));
    button_->setAccessibleName(QStringLiteral("Mouse button"));
    QHBoxLayout* buttonRow = Parts::row();
    buttonRow->addWidget(Parts::fieldLabel(QStringLiteral("Button")));
    buttonRow->addWidget(button_, 1);
    column->addLayout(buttonRow);
    column->addWidget(modifiers_);
    column->addLayout(Parts::trailingRow(learn_));

    connect(x_, &EditableNumberTextField::valueEdited, this,
            [this](double x) { edit<Click>([x](Click& click) { click.x = x; }); });
    connect(y_, &EditableNumberTextField::valueEdited, this,
            [this](double y) { edit<Click>([y](Click& click) { click.y = y; }); });
    connect(button_, &SegmentedPicker::chosen, this, [this](int index) {
        const MouseButton button = OutputType::allMouseButtons().at(static_cast<std::size_t>(index));
        edit<Click>([button](Click& click) { click.button = button; });
    });
    connect(modifiers_, &ModifierSection::modifiersEdited, this, [this](std::uint64_t modifiers) {
        edit<Click>([modifiers](Click& click) { click.modifiers = modifiers; });
    });
    connect(learn_, &LearnMousePositionButton::positionLearned, this,
            [this](double x, double y, MouseButton button, std::uint64_t modifiers) {
                HapticFeedback::alignment();
                write(Click{x, y, button, modifiers});
            });
    show(definition());
}

void ClickAtPositionActionEditor::show(const ActionDefinition& definition)
{
    const Click& click = *definition.output.get<Click>();
    x_->setValue(click.x);
    y_->setValue(click.y);
    button_->setCurrentIndex(static_cast<int>(click.button));
    modifiers_->setModifiers(click.modifiers);
}

}  // namespace vantrel
