#include "Petal/Editor/EditorFields.h"

#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace vantrel::EditorFields {

QLineEdit* textField(const QString& placeholder)
{
    auto* field = new QLineEdit;
    field->setObjectName(placeholder);
    field->setPlaceholderText(placeholder);
    PetalEditorStyle::styleTextField(field);
    return field;
}

QPlainTextEdit* textEditor(const QString& name, int minimumHeight)
{
    auto* editor = new QPlainTextEdit;
    editor->setObjectName(name);
    editor->setAccessibleName(name);
    // A little taller than the least asked, and no taller: the page scrolls, not the box.
    editor->setFixedHeight(minimumHeight + 16);
    editor->setFont(PetalEditorStyle::body());
    editor->setTabChangesFocus(true);
    auto restyle = [editor] {
        editor->setStyleSheet(
            QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 5px;"
                           " padding: 2px; selection-background-color: %4; selection-color: %6; }"
                           "QPlainTextEdit:focus { border-color: %5; }")
                .arg(VTTheme::bg().name(QColor::HexArgb), VTTheme::textMain().name(QColor::HexArgb),
                     VTTheme::borderSubtle().name(QColor::HexArgb), VTTheme::selection().name(QColor::HexArgb),
                     VTTheme::accent().name(QColor::HexArgb),
                     VTTheme::selectionInk(VTTheme::bg()).name(QColor::HexArgb)));
    };
    restyle();
    observeTheme(editor, restyle);
    return editor;
}

QComboBox* menu(const QString& name, const QStringList& titles)
{
    auto* menu = new QComboBox;
    menu->setObjectName(name);
    menu->setAccessibleName(name);
    menu->addItems(titles);
    PetalEditorStyle::styleMenuPicker(menu);
    return menu;
}

void showText(QLineEdit* field, const QString& text)
{
    if (field->text() == text) return;
    field->setText(text);
}

void showText(QPlainTextEdit* editor, const QString& text)
{
    if (editor->toPlainText() == text) return;
    const QSignalBlocker quiet(editor);
    editor->setPlainText(text);
}

void showChoice(QComboBox* menu, int row)
{
    if (menu->currentIndex() == row) return;
    const QSignalBlocker quiet(menu);
    menu->setCurrentIndex(row);
}

}  // namespace vantrel::EditorFields
