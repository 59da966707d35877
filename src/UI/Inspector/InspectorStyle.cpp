#include "UI/Inspector/InspectorStyle.h"

#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QComboBox>
#include <QLineEdit>

namespace vantrel::InspectorStyle {

namespace {

QString hex(const QColor& color) { return color.name(QColor::HexArgb); }

}  // namespace

void styleTextField(QLineEdit* field)
{
    field->setFont(VTTheme::systemFont(12));
    auto restyle = [field] {
        QPalette p = field->palette();
        p.setColor(QPalette::PlaceholderText, VTTheme::withOpacity(VTTheme::textMuted(), 0.8));
        field->setPalette(p);
        field->setStyleSheet(
            QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 5px;"
                           " padding: 3px 6px; selection-background-color: %4; }"
                           "QLineEdit:focus { border-color: %5; }")
                .arg(hex(VTTheme::bg()), hex(VTTheme::textMain()), hex(VTTheme::borderSubtle()),
                     hex(VTTheme::withOpacity(VTTheme::accent(), 0.5)), hex(VTTheme::accent())));
    };
    restyle();
    observeTheme(field, restyle);
}

void styleMenuPicker(QComboBox* picker)
{
    picker->setFont(VTTheme::systemFont(12));
    auto restyle = [picker] {
        picker->setStyleSheet(
            QStringLiteral("QComboBox { background: %1; color: %2; border: 1px solid %3; border-radius: 5px;"
                           " padding: 3px 24px 3px 8px; }"
                           "QComboBox:focus { border-color: %4; }"
                           "QComboBox::drop-down { border: none; width: 22px; }"
                           "QComboBox QAbstractItemView { background: %5; color: %2; border: 1px solid %3;"
                           " selection-background-color: %6; }")
                .arg(hex(VTTheme::panelSoft()), hex(VTTheme::textMain()), hex(VTTheme::borderSubtle()),
                     hex(VTTheme::accent()), hex(VTTheme::panel()),
                     hex(VTTheme::withOpacity(VTTheme::accent(), 0.5))));
    };
    restyle();
    observeTheme(picker, restyle);
}

}  // namespace vantrel::InspectorStyle
