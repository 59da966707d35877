#pragma once

#include <QFrame>

namespace vantrel {

// A popover: a panel-coloured card that opens below the control it belongs
// to and closes on Escape or a click outside.
class PopoverFrame : public QFrame {
    Q_OBJECT

public:
    // Takes ownership of `content`.
    explicit PopoverFrame(QWidget* content, QWidget* parent = nullptr);

    // Shows it below `anchor`, within the anchor's window and screen.
    void popUpBelow(QWidget* anchor);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
