#pragma once

#include <QAbstractButton>

namespace vantrel {

// A bordered button whose label stays readable on the theme's colours: the
// label in `textMain` on `panelSoft` (at 0.8 while pressed), inset 12 × 6,
// outlined in `borderSubtle` with corner radius 6.
class ReadableBorderedButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ReadableBorderedButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
