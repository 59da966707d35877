#include "UI/Inspector/InspectorStyle.h"

#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vantrel::InspectorStyle {

namespace {

QString hex(const QColor& color) { return color.name(QColor::HexArgb); }

// The inspector's 12-point font, and `restyle` run now and on every theme change.
void keepStyled(QWidget* widget, const std::function<void()>& restyle)
{
    widget->setFont(VTTheme::systemFont(12));
    restyle();
    observeTheme(widget, restyle);
}

}  // namespace

void styleTextField(QLineEdit* field)
{
    keepStyled(field, [field] {
        QPalette p = field->palette();
        p.setColor(QPalette::PlaceholderText, VTTheme::withOpacity(VTTheme::textMuted(), 0.8));
        field->setPalette(p);
        field->setStyleSheet(
            QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 5px;"
                           " padding: 3px 6px; selection-background-color: %4; selection-color: %6; }"
                           "QLineEdit:focus { border-color: %5; }")
                .arg(hex(VTTheme::bg()), hex(VTTheme::textMain()), hex(VTTheme::borderSubtle()),
                     hex(VTTheme::selection()), hex(VTTheme::accent()), hex(VTTheme::selectionInk(VTTheme::bg()))));
    });
}

void styleMenuPicker(QComboBox* picker)
{
    keepStyled(picker, [picker] {
        picker->setStyleSheet(
            QStringLiteral("QComboBox { background: %1; color: %2; border: 1px solid %3; border-radius: 5px;"
                           " padding: 3px 24px 3px 8px; }"
                           "QComboBox:focus { border-color: %4; }"
                           "QComboBox::drop-down { border: none; width: 22px; }"
                           "QComboBox QAbstractItemView { background: %5; color: %2; border: 1px solid %3;"
                           " selection-background-color: %6; selection-color: %7; }")
                .arg(hex(VTTheme::panelSoft()), hex(VTTheme::textMain()), hex(VTTheme::borderSubtle()),
                     hex(VTTheme::accent()), hex(VTTheme::panel()), hex(VTTheme::selection()),
                     hex(VTTheme::selectionInk(VTTheme::panel()))));
    });
}

void styleTextEditor(QPlainTextEdit* editor)
{
    keepStyled(editor, [editor] {
        editor->setStyleSheet(
            QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 6px;"
                           " padding: 2px; selection-background-color: %4; selection-color: %6; }"
                           "QPlainTextEdit:focus { border-color: %5; }")
                .arg(hex(VTTheme::bg()), hex(VTTheme::textMain()), hex(VTTheme::borderSubtle()),
                     hex(VTTheme::selection()), hex(VTTheme::accent()), hex(VTTheme::selectionInk(VTTheme::bg()))));
    });
}

}  // namespace vantrel::InspectorStyle
