#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace vantrel {

// The Petal editor's text fields and menus, made in the editor's style,
// and how a view shows its owner's value in them: the value goes in unless
// the user is typing there, so a refresh never moves the caret under their
// hands; a field that now shows another item (`newItem`) always takes it.
namespace EditorFields {

QLineEdit* textField(const QString& placeholder);             // named after its placeholder
QPlainTextEdit* textEditor(const QString& name, int minimumHeight);
QComboBox* menu(const QString& name, const QStringList& titles);

void showText(QLineEdit* field, const QString& text, bool newItem = false);
void showText(QPlainTextEdit* editor, const QString& text, bool newItem = false);
// The row shown as chosen; the menu reports nothing.
void showChoice(QComboBox* menu, int row);

}  // namespace EditorFields

}  // namespace vantrel
