#pragma once

#include <QAbstractButton>

#include <string>

namespace vantrel {

// A bordered button whose label stays readable on the theme's colours: the
// label in `textMain` on `panelSoft` (at 0.8 while pressed), inset 12 × 6,
// outlined in `borderSubtle` with corner radius 6.
class ReadableBorderedButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ReadableBorderedButton(const QString& text, QWidget* parent = nullptr);

    // A symbol of the icon table drawn before the text, in `textMain` at the
    // text's size; none when empty.
    void setSymbol(std::string symbolName);
    // For an action that destroys something: the label in the theme's error colour.
    void setDestructive(bool destructive);
    bool isDestructive() const { return destructive_; }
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
    std::string symbol_;
    bool destructive_ = false;
    bool symbolOnly_ = false;
    bool textAsToolTip_ = false;
};

}  // namespace vantrel
