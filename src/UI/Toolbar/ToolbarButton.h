#pragma once

#include "UI/Toolbar/CaptionedControl.h"
#include "UI/VTPanelStyle.h"

#include <QAbstractButton>

#include <string>

namespace vantrel {

// A toolbar control: a symbol over a one-line caption (shrunk to 75 % before
// it is shortened with an ellipsis), in `textMain`, on the panel style with
// corner radius 8. The whole rectangle takes clicks. Where the toolbar is
// short of room it shows its symbol alone, a little larger, and its caption
// becomes its tool tip.
class ToolbarButton : public QAbstractButton, public CaptionedControl {
    Q_OBJECT

public:
    ToolbarButton(std::string symbol, const QString& caption, QWidget* parent = nullptr);

    const std::string& symbol() const { return symbol_; }
    // The panel look of every toolbar button: corner radius 8, shadow 8 at 4 down.
    static VTPanelStyle panelStyle() { return {8, 8, 4}; }

    void showCaption(bool shown) override;
    bool showsCaption() const override { return captionShown_; }
    QSize sizeShowingCaption(bool shown) const override { return shown ? QSize(64, 41) : QSize(40, 41); }
    QSize minimumSizeShowingCaption(bool shown) const override { return shown ? QSize(58, 40) : QSize(40, 40); }
    // The caption as drawn at the button's width: whole, shortened with an
    // ellipsis, or none while the symbol shows alone.
    QString shownCaption() const;

    QSize sizeHint() const override { return sizeShowingCaption(captionShown_); }
    QSize minimumSizeHint() const override { return minimumSizeShowingCaption(captionShown_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont captionFont() const;

    std::string symbol_;
    bool captionShown_ = true;
};

}  // namespace vantrel
