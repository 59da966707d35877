#include "UI/Inspector/GestureTypePicker.h"

#include "Input/GestureSources.h"

#include <QSignalBlocker>

namespace vantrel {

namespace {

QString displayName(MagicMouseGestureType type) { return QString::fromStdString(GestureSources::shownName(type)); }

}  // namespace

GestureTypePicker::GestureTypePicker(std::span<const MagicMouseGestureType> offered, QWidget* parent)
    : MenuPicker(parent)
{
    for (MagicMouseGestureType type : GestureSources::offered(offered)) addItem(displayName(type), static_cast<int>(type));
    setMaxVisibleItems(20);
    setMinimumWidth(170);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &MenuPicker::valueChosen, this,
            [this](const QVariant& value) { emit typeChosen(static_cast<MagicMouseGestureType>(value.toInt())); });
    setType(type_);
}

void GestureTypePicker::setType(MagicMouseGestureType type)
{
    type_ = type;
    const QSignalBlocker quiet(this);
    const int index = findData(static_cast<int>(type));
    setPlaceholderText(index < 0 ? displayName(type) : QString());
    setCurrentIndex(index);
}

}  // namespace vantrel
