#pragma once

#include "Support/WaitFor.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

namespace vantrel::test {

// The file panel Qt shows while it is open (its own, as on the offscreen
// platform and on a desktop without a panel of its own); none when no panel
// is open within `limit`.
inline QFileDialog* shownFileDialog(std::chrono::milliseconds limit = eventDeadline)
{
    QFileDialog* shown = nullptr;
    waitFor([&] {
        shown = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible()) shown = dialog;
        return shown != nullptr;
    }, limit);
    return shown;
}

// Answers that panel as a user would: `text` typed into its name field in
// place of what it proposed, then Return. Whether a panel was there to answer.
inline bool answerFileDialog(const QString& text)
{
    QFileDialog* dialog = shownFileDialog();
    if (!dialog) return false;
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) return false;
    // As for a user, the panel is the active window and the field has the
    // keyboard: otherwise what the panel selected for the text typed so far
    // would stay selected and be taken instead of it.
    QApplication::setActiveWindow(dialog);
    name->setFocus();
    if (!waitFor([&] { return name->hasFocus(); })) return false;
    name->selectAll();
    QTest::keyClicks(name, text);
    QTest::keyClick(name, Qt::Key_Return);
    return true;
}

}  // namespace vantrel::test
