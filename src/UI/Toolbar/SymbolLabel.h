#pragma once

#include <QWidget>

#include <string>

namespace vantrel {

// A symbol and a line of text after it, as wide as they need: a heading with
// its symbol, a date with a clock, an "Active" badge. Colours are read from
// the theme when painting, so they follow theme changes.
class SymbolLabel : public QWidget {
    Q_OBJECT

public:
    enum class Ink { main, muted, accent };

    SymbolLabel(std::string symbol, const QString& text, const QFont& font, Ink textInk, Ink symbolInk,
                QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    void setSymbol(std::string symbol);
    const std::string& symbol() const { return symbol_; }
    // A label that may be squeezed: down to its symbol alone, its text cut
    // with an ellipsis. Off by default: the label keeps its whole width.
    void setElidesText(bool elides);
    // The text as drawn at the label's width: whole, or shortened with an
    // ellipsis (none at all where not even that fits) when it elides.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string symbol_;
    QString text_;
    Ink textInk_;
    Ink symbolInk_;
    bool elides_ = false;
};

}  // namespace vantrel
