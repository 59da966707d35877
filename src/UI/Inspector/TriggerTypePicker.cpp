#include "UI/Inspector/TriggerTypePicker.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/Inspector/InspectorStyle.h"
#include "UI/VTTheme.h"

#include <QPainter>

namespace vantrel {

TriggerTypePicker::TriggerTypePicker(QWidget* parent) : QComboBox(parent)
{
    for (TriggerUIType type : TriggerUITypes::allCases())
        addItem(QString::fromUtf8(TriggerUITypes::label(type).data()), static_cast<int>(type));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setMinimumWidth(140);
    InspectorStyle::styleMenuPicker(this);
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit typeChosen(static_cast<TriggerUIType>(itemData(index).toInt())); });
}

TriggerUIType TriggerTypePicker::type() const { return static_cast<TriggerUIType>(currentData().toInt()); }

void TriggerTypePicker::setType(TriggerUIType type)
{
    const int index = findData(static_cast<int>(type));
    if (index != currentIndex()) setCurrentIndex(index);
}

void TriggerTypePicker::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    // The menu's chevron, which the themed style sheet leaves out.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    SymbolIcon::paint(painter, QRectF(width() - 22, 0, 16, height()), "chevron.down", VTTheme::textMuted(), 16);
}

}  // namespace vantrel
