#pragma once

#include <QLabel>

namespace vantrel {

// A plain-text label in the system font, drawn in one of the theme's text
// colours (at an opacity of its own, 1 by default) and following theme
// changes.
class ThemedLabel : public QLabel {
    Q_OBJECT

public:
    enum class Ink { main, muted, accent };

    ThemedLabel(const QString& text, double size, QFont::Weight weight = QFont::Normal, Ink ink = Ink::main,
                QWidget* parent = nullptr);

    Ink ink() const { return ink_; }
    // The ink's own opacity multiplied by `opacity`.
    void setInkOpacity(double opacity);

private:
    void restyle();

    Ink ink_;
    double inkOpacity_ = 1.0;
};

}  // namespace vantrel
