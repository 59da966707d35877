#pragma once

#include <QCheckBox>

namespace vantrel {

// The editor's plain toggle: a rounded check box in the theme's colours
// (filled with the accent and checked in white while on) and its title in
// the body font.
class PetalToggle : public QCheckBox {
    Q_OBJECT

public:
    explicit PetalToggle(const QString& title, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    static constexpr int box = 16;
    static constexpr int gap = 8;
};

}  // namespace vantrel
