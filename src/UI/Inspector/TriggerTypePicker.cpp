#include "UI/Inspector/TriggerTypePicker.h"

namespace vantrel {

TriggerTypePicker::TriggerTypePicker(QWidget* parent) : MenuPicker(parent)
{
    for (TriggerUIType type : TriggerUITypes::allCases())
        addItem(QString::fromUtf8(TriggerUITypes::label(type).data()), static_cast<int>(type));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setMinimumWidth(140);
    connect(this, &MenuPicker::valueChosen, this,
            [this](const QVariant& value) { emit typeChosen(static_cast<TriggerUIType>(value.toInt())); });
}

TriggerUIType TriggerTypePicker::type() const { return static_cast<TriggerUIType>(currentData().toInt()); }

void TriggerTypePicker::setType(TriggerUIType type) { showValue(static_cast<int>(type)); }

}  // namespace vantrel
