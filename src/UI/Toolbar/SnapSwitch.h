#pragma once

#include <QAbstractButton>

namespace vantrel {

// The snap toggle of the toolbar: a switch only (its "Snap" label is kept
// for accessibility but not drawn) on the swapped glass background, corner
// radius 8, in the toolbar button's frame. Its tool tip says what it does.
class SnapSwitch : public QAbstractButton {
    Q_OBJECT

public:
    static inline const QString toolTipText =
        QStringLiteral("Snap to grid (not used yet: nodes move freely whether it is on or off)");

    explicit SnapSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {64, 41}; }
    QSize minimumSizeHint() const override { return {58, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
