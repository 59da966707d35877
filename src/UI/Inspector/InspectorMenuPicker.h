#pragma once

#include <QComboBox>

namespace vantrel {

// A menu-style picker of the inspector: the theme's field colours
// (InspectorStyle) with the menu's chevron at its trailing edge. What it
// shows while no entry is selected is its placeholder text. The wheel
// scrolls the panel that holds it and never picks an entry: scrolling past
// a trigger's type menu must not replace its input by a default.
class InspectorMenuPicker : public QComboBox {
    Q_OBJECT

public:
    explicit InspectorMenuPicker(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace vantrel
