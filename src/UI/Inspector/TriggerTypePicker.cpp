#include "UI/Inspector/TriggerTypePicker.h"

namespace vantrel {

TriggerTypePicker::TriggerTypePicker(QWidget* parent) : InspectorMenuPicker(parent)
{
    for (TriggerUIType type : TriggerUITypes::allCases())
        addItem(QString::fromUtf8(TriggerUITypes::label(type).data()), static_cast<int>(type));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setMinimumWidth(140);
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit typeChosen(static_cast<TriggerUIType>(itemData(index).toInt())); });
}

TriggerUIType TriggerTypePicker::type() const { return static_cast<TriggerUIType>(currentData().toInt()); }

void TriggerTypePicker::setType(TriggerUIType type)
{
    const int index = findData(static_cast<int>(type));
    if (index != currentIndex()) setCurrentIndex(index);
}

}  // namespace vantrel
