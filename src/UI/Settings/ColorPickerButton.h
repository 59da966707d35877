#pragma once

#include <QAbstractButton>
#include <QColorDialog>
#include <QColor>
#include <QPointer>



namespace vantrel {

// A small colour well without a label. Clicking it opens a colour dialog
// with an opacity control over the button's window; a colour the user
// confirms there is reported through colorPicked.
class ColorPickerButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ColorPickerButton(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

    // The dialog while it is open, for its owner and for tests.
    QColorDialog* dialog() const { return dialog_; }

    QSize sizeHint() const override { return {44, 24}; }

signals:
    void colorPicked(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void openDialog();

    QColor color_;
    QPointer<QColorDialog> dialog_;
};

}  // namespace vantrel
