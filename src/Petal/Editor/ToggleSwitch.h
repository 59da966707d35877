#pragma once

#include <QAbstractButton>

namespace vantrel {

// A labelled on/off switch of the Petal editor: the text on the left, the
// switch on the right, the track in the accent colour while on. A click
// flips it and reports `clicked(checked)`; the owner shows its state with
// `setChecked` under a signal blocker or simply, as `toggled` is not used.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT

public:
    explicit ToggleSwitch(const QString& text, QWidget* parent = nullptr);

    // The state shown, without reporting it.
    void showChecked(bool checked);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};

}  // namespace vantrel
