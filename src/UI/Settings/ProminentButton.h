#pragma once

#include <QAbstractButton>

#include <string>

namespace vantrel {

// The prominent button that ends a sheet ("Done", "Get Started"): white
// text on the theme's accent colour, or on its error colour for an action
// that destroys something; dimmed while disabled.
class ProminentButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ProminentButton(const QString& text, QWidget* parent = nullptr);

    // A symbol of the icon table drawn before the text; none when empty.
    void setSymbol(std::string symbolName);
    void setDestructive(bool destructive);
    bool isDestructive() const { return destructive_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string symbol_;
    bool destructive_ = false;
};

}  // namespace vantrel
