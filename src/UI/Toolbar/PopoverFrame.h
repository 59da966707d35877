#pragma once

#include <QFrame>

class QScrollArea;

namespace vantrel {

// A popover: a panel-coloured card that opens at the control it belongs to
// and closes on Escape or a click outside. It stays on the control's screen:
// below the control, above it when there is no room below, else shorter, its
// content scrolling.
class PopoverFrame : public QFrame {
    Q_OBJECT

public:
    // Takes ownership of `content`, shown at its own size while that fits.
    explicit PopoverFrame(QWidget* content, QWidget* parent = nullptr);

    // Shows it at `anchor`, within the anchor's window sideways and within
    // its screen.
    void popUpAt(QWidget* anchor);

    QWidget* content() const { return content_; }

    // The content's own size.
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* content_;
    QScrollArea* scroll_;
};

}  // namespace vantrel
