#pragma once

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vantrel::test {

// The keys of a graph window's editing shortcuts that a user also types
// into fields.
struct ShortcutKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
inline const std::vector<ShortcutKey> graphShortcutKeys{
    {"0", Qt::Key_0},          {"t", Qt::Key_T},
    {"a", Qt::Key_A},          {"c", Qt::Key_C},
    {"s", Qt::Key_S},          {"d", Qt::Key_D},
    {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier}, {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
};

// The line edit that holds a field's text: the field itself, or the one
// inside an editable menu or a spin box.
inline QLineEdit* lineOf(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field)) return line;
    if (auto* box = qobject_cast<QComboBox*>(field)) return box->lineEdit();
    if (qobject_cast<QAbstractSpinBox*>(field)) return field->findChild<QLineEdit*>();
    return nullptr;
}

inline QString fieldText(QWidget* field)
{
    if (auto* text = qobject_cast<QPlainTextEdit*>(field)) return text->toPlainText();
    if (auto* text = qobject_cast<QTextEdit*>(field)) return text->toPlainText();
    QLineEdit* line = lineOf(field);
    return line ? line->text() : QString();
}

// Focuses the field and gives it `text` with the caret at its end (or start).
inline void prepareField(QWidget* field, const QString& text, bool caretAtStart = false)
{
    QApplication::setActiveWindow(field->window());
    field->setFocus();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(field)) {
        edit->setPlainText(text);
        edit->moveCursor(caretAtStart ? QTextCursor::Start : QTextCursor::End);
    } else if (auto* rich = qobject_cast<QTextEdit*>(field)) {
        rich->setPlainText(text);
        rich->moveCursor(caretAtStart ? QTextCursor::Start : QTextCursor::End);
    } else if (QLineEdit* line = lineOf(field)) {
        line->setText(text);
        line->setCursorPosition(caretAtStart ? 0 : static_cast<int>(text.size()));
    }
}

// The fields shown under `root` that take typed text, one of each class:
// line edits (but those inside menus and spin boxes), editable menus, spin
// boxes and text views.
inline std::map<std::string, QWidget*> textFieldsByType(QWidget* root)
{
    std::map<std::string, QWidget*> fields;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled()) continue;
        const auto* box = qobject_cast<QComboBox*>(widget);
        const bool inner = qobject_cast<QComboBox*>(widget->parentWidget())
                           || qobject_cast<QAbstractSpinBox*>(widget->parentWidget());
        const bool takesText = (box && box->isEditable()) || qobject_cast<QAbstractSpinBox*>(widget)
                               || qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget)
                               || (qobject_cast<QLineEdit*>(widget) && !inner);
        if (takesText && !(qobject_cast<QLineEdit*>(widget) && static_cast<QLineEdit*>(widget)->isReadOnly()))
            fields.emplace(widget->metaObject()->className(), widget);
    }
    return fields;
}

// Presses `key` in the focused `field`, starting from the text "12", and
// checks that the field took it as text.
inline void typeShortcutKeyInto(QWidget* field, const ShortcutKey& key)
{
    const std::string what = std::string(field->metaObject()->className()) + " ← " + key.name;
    const QString start = QStringLiteral("12");
    prepareField(field, start, key.key == Qt::Key_Delete);
    QTest::keyClick(field, key.key, key.modifiers);
    const QString text = fieldText(field);
    if (key.key == Qt::Key_Backspace) {
        EXPECT_EQ(text, QStringLiteral("1")) << what;
    } else if (key.key == Qt::Key_Delete) {
        EXPECT_EQ(text, QStringLiteral("2")) << what;
    } else if (key.modifiers == Qt::ControlModifier && key.key == Qt::Key_A) {
        QTest::keyClick(field, Qt::Key_7);  // replaces what Ctrl+A selected
        EXPECT_TRUE(fieldText(field).startsWith(QStringLiteral("7"))) << what << ": " << fieldText(field).toStdString();
    } else if (key.modifiers == Qt::ControlModifier && key.key == Qt::Key_Z) {
        EXPECT_EQ(text, start) << what << " with nothing typed";
        QTest::keyClick(field, Qt::Key_5);
        EXPECT_EQ(fieldText(field), QStringLiteral("125")) << what;
        QTest::keyClick(field, key.key, key.modifiers);
        EXPECT_EQ(fieldText(field), start) << what << " takes back the typed 5";
    } else {
        const QString typed = start + QString(QChar(key.key)).toLower();
        EXPECT_TRUE(text.startsWith(typed)) << what << ": " << text.toStdString();
    }
    EXPECT_TRUE(field->hasFocus()) << what;
}

}  // namespace vantrel::test
