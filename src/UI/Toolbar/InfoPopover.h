#pragma once

#include <QFrame>

class QAbstractButton;
class QLabel;

namespace vantrel {

// The small card under the toolbar's title button: what Vantrel is, four
// quick-start hints and the credits. Closes with its close button, Escape
// (which reaches no other control) or a click outside.
class InfoPopover : public QFrame {
    Q_OBJECT

public:
    explicit InfoPopover(QWidget* parent = nullptr);

    // Shows the card below `anchor`, centred on it as far as it stays within
    // the anchor's window and screen.
    void popUpBelow(QWidget* anchor);
    QAbstractButton* closeButton() const { return close_; }

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void restyle();

    QAbstractButton* close_;
    QList<QLabel*> mainLabels_;
    QList<QLabel*> mutedLabels_;
    QList<QWidget*> dividers_;
};

}  // namespace vantrel
