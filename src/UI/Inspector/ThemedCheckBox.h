#pragma once

#include <QAbstractButton>

namespace vantrel {

// A checkbox on the theme's colours: a small rounded box, filled with the
// accent colour and ticked while on, and its title after it. A click asks
// for the other state (`toggledByUser`); the box shows a state only when
// the embedding view sets it.
class ThemedCheckBox final : public QAbstractButton {
    Q_OBJECT

public:
    explicit ThemedCheckBox(const QString& title, double fontSize = 11, QWidget* parent = nullptr);

    // Shows a state without reporting it.
    void showChecked(bool checked);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void toggledByUser(bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {}
};

}  // namespace vantrel
