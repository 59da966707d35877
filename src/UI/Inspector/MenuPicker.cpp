#include "UI/Inspector/MenuPicker.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/Inspector/InspectorStyle.h"
#include "UI/VTTheme.h"

#include <QPainter>

namespace vantrel {

MenuPicker::MenuPicker(QWidget* parent) : QComboBox(parent)
{
    // Long names (Petals, applications) must not widen the inspector.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    InspectorStyle::styleMenuPicker(this);
    connect(this, &QComboBox::activated, this, [this](int index) { emit valueChosen(itemData(index)); });
}

void MenuPicker::showValue(const QVariant& value)
{
    const int index = findData(value);
    if (index != currentIndex()) setCurrentIndex(index);
}

void MenuPicker::showPopup()
{
    if (beforePopup_) beforePopup_();
    QComboBox::showPopup();
}

void MenuPicker::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    // The menu's chevron, which the themed style sheet leaves out.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    SymbolIcon::paint(painter, QRectF(width() - 22, 0, 16, height()), "chevron.down", VTTheme::textMuted(), 16);
}

}  // namespace vantrel
