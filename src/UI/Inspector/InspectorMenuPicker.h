#pragma once

#include <QComboBox>

namespace vantrel {

// A menu-style picker of the inspector: the theme's field colours
// (InspectorStyle) with the menu's chevron at its trailing edge. What it
// shows while no entry is selected is its placeholder text.
class InspectorMenuPicker : public QComboBox {
    Q_OBJECT

public:
    explicit InspectorMenuPicker(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
