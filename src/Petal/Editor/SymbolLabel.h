#pragma once

#include <QWidget>

#include <string>

namespace vantrel {

// A line of text led by a symbol of the icon table, in the theme's main or
// muted text colour.
class SymbolLabel : public QWidget {
    Q_OBJECT

public:
    SymbolLabel(std::string symbol, const QFont& font, bool muted, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    void setSymbol(std::string symbol);
    const std::string& symbol() const { return symbol_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string symbol_;
    QString text_;
    bool muted_;
};

}  // namespace vantrel
