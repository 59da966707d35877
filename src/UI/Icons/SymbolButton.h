#pragma once

#include <QAbstractButton>

#include <string>

namespace vantrel {

// A plain button that is only a symbol in `textMain` (or a given colour).
class SymbolButton : public QAbstractButton {
    Q_OBJECT

public:
    SymbolButton(std::string symbol, double size, QWidget* parent = nullptr);

    // Repaints only when the colour changes: views set it again on every
    // theme change, and a repaint asked for while painting would never end.
    void setInk(QColor ink)
    {
        if (ink == ink_) return;
        ink_ = ink;
        update();
    }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string symbol_;
    double size_;
    QColor ink_;
};

}  // namespace vantrel
