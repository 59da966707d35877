#pragma once

#include <QWidget>

class QLabel;

namespace vantrel {

class ColorPickerButton;

// A colour row of the look section: the title, then a colour well at the
// trailing edge that opens the colour dialog with an opacity control.
class LookColorRow : public QWidget {
    Q_OBJECT

public:
    explicit LookColorRow(const QString& title, QWidget* parent = nullptr);

    // The colour shown (as stored, opacity included).
    void setColor(const QColor& color);
    QColor color() const;
    ColorPickerButton* well() const { return well_; }

signals:
    // A colour the user confirmed in the dialog.
    void colorPicked(const QColor& color);

private:
    ColorPickerButton* well_;
};

}  // namespace vantrel
