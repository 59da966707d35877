#pragma once

#include <QString>

class QWidget;

namespace vantrel {

// The place where a window shows a short notice that something did not
// happen (the main window's toast). A widget that cannot do what was asked
// (the desktop opened no help page or link) posts the notice to the board
// of the window it belongs to, so that it is said where the user looks, not
// only on the console.
class NoticeBoard {
public:
    virtual ~NoticeBoard() = default;

    virtual void showNotice(const QString& message, const QString& detail) = 0;

    // The board of the window that holds `widget`: the nearest enclosing
    // widget that is a board, or the central widget of a main window on the
    // way (a dialog belongs to the window that opened it); none if there is
    // none.
    static NoticeBoard* of(QWidget* widget);
    // Shows the notice on `from`'s board; always on the console too.
    static void post(QWidget* from, const QString& message, const QString& detail);
};

}  // namespace vantrel
