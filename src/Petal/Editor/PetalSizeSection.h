#pragma once

#include "UI/ThemedGroupBox.h"

class QLabel;

namespace vantrel {

class LookSliderRow;
class PetalEditorController;
class SegmentedPicker;

// The flower page's "Size & scroll" section: how leaves are placed (even,
// turned by "Rotation", or custom bearings each "Petal width" wide), the
// flower's size, its centre hole and how readily the wheel steps through a
// leaf's entries.
class PetalSizeSection : public ThemedGroupBox {
    Q_OBJECT

public:
    explicit PetalSizeSection(PetalEditorController& editor, QWidget* parent = nullptr);

    SegmentedPicker* layoutPicker() const { return layout_; }
    QLabel* explanation() const { return explanation_; }
    LookSliderRow* rotationRow() const { return rotation_; }
    LookSliderRow* petalWidthRow() const { return width_; }
    LookSliderRow* sizeRow() const { return size_; }
    LookSliderRow* centerHoleRow() const { return hole_; }
    LookSliderRow* scrollRow() const { return scroll_; }

private:
    void refresh();

    PetalEditorController& editor_;
    SegmentedPicker* layout_;
    QLabel* explanation_;
    LookSliderRow* rotation_;
    LookSliderRow* width_;
    LookSliderRow* size_;
    LookSliderRow* hole_;
    LookSliderRow* scroll_;
};

}  // namespace vantrel
