#pragma once

#include <QComboBox>
#include <QVariant>

#include <functional>

namespace vantrel {

// A menu-style picker of the inspector: a themed pop-up menu whose rows
// each carry a value. It shows the value it is told (no row when none
// carries it: then its placeholder text) and reports every row the user
// picks. Rows the embedding view reads from the system (Petals, running
// applications) can be read again just before the menu opens. A text wider
// than the picker ends in an ellipsis, never cut off inside a letter.
class MenuPicker : public QComboBox {
    Q_OBJECT

public:
    explicit MenuPicker(QWidget* parent = nullptr);

    // Shows the first row carrying `value`, without reporting it.
    void showValue(const QVariant& value);
    // Runs every time the menu is about to open.
    void setBeforePopup(std::function<void()> beforePopup) { beforePopup_ = std::move(beforePopup); }

    void showPopup() override;

    // What the closed picker shows: its row or placeholder text, shortened
    // with an ellipsis to the width its text field has.
    QString shownText() const;
    // The width of the picker's text field.
    int textWidth() const;

signals:
    void valueChosen(const QVariant& value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> beforePopup_;
};

}  // namespace vantrel
