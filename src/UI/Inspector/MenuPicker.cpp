#include "UI/Inspector/MenuPicker.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/Inspector/InspectorStyle.h"
#include "UI/VTTheme.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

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

int MenuPicker::textWidth() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
}

QString MenuPicker::shownText() const
{
    const QString text = currentIndex() < 0 ? placeholderText() : currentText();
    return fontMetrics().elidedText(text, Qt::ElideRight, textWidth());
}

void MenuPicker::paintEvent(QPaintEvent*)
{
    // As the combo box paints itself, with the text shortened where the
    // style would cut it off.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty())
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    // The menu's chevron, which the themed style sheet leaves out.
    painter.setRenderHint(QPainter::Antialiasing);
    SymbolIcon::paint(painter, QRectF(width() - 22, 0, 16, height()), "chevron.down", VTTheme::textMuted(), 16);
}

}  // namespace vantrel
