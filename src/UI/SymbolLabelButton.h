#pragma once

#include <QAbstractButton>
#include <QColor>

#include <string>

class QPainter;

namespace vantrel {

// A button drawn by the application: an optional symbol of the icon table
// before its text, and a destructive form for actions that destroy
// something. Subclasses paint the face in their own colours; the label is
// laid out alike in all of them.
class SymbolLabelButton : public QAbstractButton {
    Q_OBJECT

public:
    // `horizontalPadding` is the room left and right of the label together.
    SymbolLabelButton(const QString& text, int horizontalPadding, QWidget* parent = nullptr);

    // A symbol drawn before the text in the text's colour and size; none when empty.
    void setSymbol(std::string symbolName);
    const std::string& symbol() const { return symbol_; }
    void setDestructive(bool destructive);
    bool isDestructive() const { return destructive_; }
    // The room left and right of the label together, for a row that is
    // short of it.
    void setHorizontalPadding(int padding);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // The symbol and text centred in the button, in `ink`.
    void paintLabel(QPainter& painter, const QColor& ink) const;

private:
    std::string symbol_;
    bool destructive_ = false;
    int horizontalPadding_;
};

}  // namespace vantrel
