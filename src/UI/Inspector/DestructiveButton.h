#pragma once

#include <QAbstractButton>

#include <string>

namespace vantrel {

// A large bordered button for an action that destroys something: its symbol
// and text in the error colour, centred across the whole width it is given.
class DestructiveButton : public QAbstractButton {
    Q_OBJECT

public:
    DestructiveButton(const QString& text, std::string symbol, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string symbol_;
};

}  // namespace vantrel
