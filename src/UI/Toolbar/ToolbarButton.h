#pragma once

#include "UI/VTPanelStyle.h"

#include <QAbstractButton>

#include <string>

namespace vantrel {

// A toolbar control: a symbol over a one-line caption (shrunk to 75 % before
// it is cut), in `textMain`, on the panel style with corner radius 8. The
// whole rectangle takes clicks.
class ToolbarButton : public QAbstractButton {
    Q_OBJECT

public:
    ToolbarButton(std::string symbol, const QString& caption, QWidget* parent = nullptr);

    const std::string& symbol() const { return symbol_; }
    // The panel look of every toolbar button: corner radius 8, shadow 8 at 4 down.
    static VTPanelStyle panelStyle() { return {8, 8, 4}; }
    QSize sizeHint() const override { return {64, 41}; }
    QSize minimumSizeHint() const override { return {58, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string symbol_;
};

}  // namespace vantrel
