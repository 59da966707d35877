#include "Petal/Editor/PetalLeafBasicBox.h"

#include "Petal/Editor/EditorFields.h"
#include "Petal/Editor/PetalBearingEditor.h"
#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorLeaves.h"
#include "Petal/Editor/PetalLeafBearing.h"
#include "Petal/Editor/SFSymbolPickerButton.h"
#include "Petal/Editor/PetalToggle.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace vantrel {

PetalLeafBasicBox::PetalLeafBasicBox(PetalEditorController& editor, QWidget* parent)
    : PetalLeafGroupBox("info.circle", QStringLiteral("Basic"), parent), editor_(editor)
{
    label_ = EditorFields::textField(QStringLiteral("Label"));
    symbol_ = new SFSymbolPickerButton;
    enabled_ = new PetalToggle(QStringLiteral("Enabled"));
    bearing_ = new PetalBearingEditor;
    for (QWidget* control : std::initializer_list<QWidget*>{label_, symbol_, enabled_, bearing_})
        contentLayout()->addWidget(control);

    PetalEditorLeaves& leaves = editor_.leaves();
    connect(label_, &QLineEdit::textEdited, this,
            [this, &leaves](const QString& text) { leaves.setLabel(leafID_, text.toStdString()); });
    connect(symbol_, &SFSymbolPickerButton::symbolChosen, this,
            [this, &leaves](const QString& name) { leaves.setSymbolName(leafID_, name.toStdString()); });
    connect(enabled_, &QAbstractButton::clicked, this, [this, &leaves](bool on) { leaves.setEnabled(leafID_, on); });
    connect(bearing_, &PetalBearingEditor::compassChosen, this,
            [this, &leaves](double degrees) { leaves.setBearing(leafID_, degrees); });
    connect(bearing_, &PetalBearingEditor::angleMoved, this,
            [this, &leaves](double value) { leaves.setBearingFromSlider(leafID_, value); });
}

void PetalLeafBasicBox::showLeaf(const PetalLeaf& leaf)
{
    leafID_ = leaf.id;
    EditorFields::showText(label_, QString::fromStdString(leaf.label));
    symbol_->setSymbolName(QString::fromStdString(leaf.symbolName.value_or("")));
    enabled_->setChecked(leaf.enabled);
    const auto& draft = editor_.draft();
    const bool custom = draft && draft->appearance.layoutMode == PetalLayoutMode::custom;
    bearing_->setVisible(custom);
    if (custom) bearing_->showBearing(PetalLeafBearing::shownBearing(leaf, draft));
}

}  // namespace vantrel
