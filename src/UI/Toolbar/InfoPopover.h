#pragma once

#include "UI/Toolbar/PopoverFrame.h"

class QAbstractButton;
class QLabel;

namespace vantrel {

// The small card at the toolbar's title button: what Vantrel is, four
// quick-start hints and the credits. Closes with its close button, Escape
// (which reaches no other control) or a click outside.
class InfoPopover : public PopoverFrame {
    Q_OBJECT

public:
    explicit InfoPopover(QWidget* parent = nullptr);

    QAbstractButton* closeButton() const { return close_; }

signals:
    void closed();

protected:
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
