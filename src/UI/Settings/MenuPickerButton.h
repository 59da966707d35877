#pragma once

#include <QPushButton>

class QMenu;

namespace vantrel {

// A pop-up menu button on the theme's colours: its face shows the current
// choice (`faceText`) with a chevron on the right, on `panelSoft`; clicking
// opens its menu, at least as wide as the face.
class MenuPickerButton : public QPushButton {
    Q_OBJECT

public:
    explicit MenuPickerButton(QWidget* parent = nullptr);

    QMenu* pickerMenu() const { return menu_; }
    virtual QString faceText() const { return text(); }

    QSize sizeHint() const override;

    // The "chevron.down" symbol at the trailing edge of the face: 9 points.
    static constexpr double chevronSize = 9;
    QRectF chevronRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMenu* menu_;
};

}  // namespace vantrel
