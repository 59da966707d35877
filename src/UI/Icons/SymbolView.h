#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <string>

namespace vantrel {

// A symbol of the icon table on its own, centred in a frame of fixed size.
// Its colour is asked for at every paint, so a theme colour follows theme
// changes; an empty symbol name draws nothing.
class SymbolView : public QWidget {
    Q_OBJECT

public:
    using Ink = std::function<QColor()>;

    SymbolView(std::string symbol, double size, Ink ink, QSize frame, QWidget* parent = nullptr);

    const std::string& symbol() const { return symbol_; }
    void setSymbol(std::string symbol);

    QSize sizeHint() const override { return frame_; }
    QSize minimumSizeHint() const override { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string symbol_;
    double size_;
    Ink ink_;
    QSize frame_;
};

}  // namespace vantrel
