#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace vantrel {

// The Petal editor's text fields and menus, made in the editor's style,
// and how a view shows its owner's value in them. What a field stores is
// exactly what was typed, so while the user types the value shown and the
// value stored are the same and the field is left alone (its caret and
// undo stay); the field takes a value only when it differs (another item,
// or a change made elsewhere).
namespace EditorFields {

QLineEdit* textField(const QString& placeholder);             // named after its placeholder
QPlainTextEdit* textEditor(const QString& name, int minimumHeight);
QComboBox* menu(const QString& name, const QStringList& titles);

void showText(QLineEdit* field, const QString& text);
void showText(QPlainTextEdit* editor, const QString& text);
// The row shown as chosen; the menu reports nothing.
void showChoice(QComboBox* menu, int row);

}  // namespace EditorFields

}  // namespace vantrel
