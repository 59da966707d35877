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

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
