#pragma once

#include <QAbstractButton>

namespace vantrel {

// The snap toggle of the toolbar: a switch only (its "Snap" label is kept
// for accessibility but not drawn) on the swapped glass background, corner
// radius 8, in the toolbar button's frame.
class SnapSwitch : public QAbstractButton {
    Q_OBJECT

public:
    explicit SnapSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {64, 41}; }
    QSize minimumSizeHint() const override { return {58, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
