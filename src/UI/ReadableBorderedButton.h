#pragma once

#include "UI/SymbolLabelButton.h"

namespace vantrel {

// A bordered button whose label stays readable on the theme's colours: the
// label in `textMain` (the error colour when destructive) on `panelSoft` (at
// 0.8 while pressed), inset 12 × 6, outlined in `borderSubtle` with corner
// radius 6.
class ReadableBorderedButton : public SymbolLabelButton {
    Q_OBJECT

public:
    explicit ReadableBorderedButton(const QString& text, QWidget* parent = nullptr);

    // Shows the symbol alone (where a row is short of room); the text stays
    // the button's name and becomes its tooltip when it has none of its own.
    void setSymbolOnly(bool symbolOnly);
    bool isSymbolOnly() const { return symbolOnly_; }
    // The width it asks for with its text or with its symbol alone.
    int widthShowing(bool symbolOnly) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool symbolOnly_ = false;
    bool textAsToolTip_ = false;
};

}  // namespace vantrel
