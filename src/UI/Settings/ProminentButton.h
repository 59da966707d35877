#pragma once

#include "UI/SymbolLabelButton.h"

namespace vantrel {

// The prominent button that ends a sheet ("Done", "Get Started"): its label
// on the theme's accent colour, or on its error colour for an action that
// destroys something, in the ink that reads on that fill; dimmed while
// disabled.
class ProminentButton : public SymbolLabelButton {
    Q_OBJECT

public:
    explicit ProminentButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
