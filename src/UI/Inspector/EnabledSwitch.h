#pragma once

#include <QAbstractButton>

namespace vantrel {

// The "Enabled" row of the Basic card: the word, a status dot (green while
// on, gray while off) and a switch, all one checkable control. A click or
// Space flips it; the owner writes the flag and shows the stored value back
// with setChecked.
class EnabledSwitch : public QAbstractButton {
    Q_OBJECT

public:
    explicit EnabledSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describeState();
};

}  // namespace vantrel
