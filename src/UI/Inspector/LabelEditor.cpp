#include "UI/Inspector/LabelEditor.h"

#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/InspectorStyle.h"
#include "UI/Inspector/StoredValueLineEdit.h"
#include "UI/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;

LabelEditor::LabelEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent)
    : PropertiesEditor(node, editing, parent),
      text_(new StoredValueLineEdit),
      fontSize_(Parts::numberField(NumberTextField::NumberKind::decimalNumber, 60, QStringLiteral("Font size"),
                                   [](double size) { return QString::asprintf("%.1f", size); }))
{
    QVBoxLayout* column = Parts::column(this, 8);
    QVBoxLayout* textBlock = Parts::column(nullptr, 6);
    textBlock->addWidget(Parts::caption(QStringLiteral("Text"), 11, true));
    text_->setPlaceholderText(QStringLiteral("Label text"));
    text_->setAccessibleName(QStringLiteral("Label text"));
    InspectorStyle::styleTextField(text_);
    textBlock->addWidget(text_);
    column->addLayout(textBlock);

    QHBoxLayout* sizeRow = Parts::row();
    sizeRow->addWidget(Parts::caption(QStringLiteral("Font Size"), 11, true));
    sizeRow->addWidget(fontSize_);
    ThemedLabel* unit = Parts::note(QStringLiteral("pt (min: 12)"));
    unit->setInkOpacity(0.7);
    sizeRow->addWidget(unit);
    sizeRow->addStretch(1);
    column->addLayout(sizeRow);
    ThemedLabel* floor = Parts::note(QStringLiteral("Minimum font size is 12pt for readability"));
    floor->setInkOpacity(0.8);
    column->addWidget(floor);

    text_->setStoring(StoredValueLineEdit::Storing::whileTyping);
    text_->setStoredText([this] { return storedText_; });
    // The definition raises a size below the floor to it.
    connect(text_, &QLineEdit::textEdited, this, [this](const QString& text) {
        this->editing().update<LabelDefinition>(nodeID(), [&text](const LabelDefinition& label) {
            return LabelDefinition(text.toStdString(), label.fontSize, label.name);
        });
    });
    connect(fontSize_, &EditableNumberTextField::valueEdited, this, [this](double size) {
        this->editing().update<LabelDefinition>(
            nodeID(), [size](const LabelDefinition& label) { return LabelDefinition(label.text, size, label.name); });
    });
    refresh(node);
}

LabelEditor::~LabelEditor() { text_->forgetOwner(this); }

QLineEdit* LabelEditor::textField() const { return text_; }

void LabelEditor::refresh(const GraphNode& node)
{
    const auto* label = node.kind.get<LabelDefinition>();
    if (!label) return;
    storedText_ = QString::fromStdString(label->text);
    text_->followStored();
    fontSize_->setValue(label->fontSize);
}

}  // namespace vantrel
