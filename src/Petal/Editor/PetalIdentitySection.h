#pragma once

#include "UI/ThemedGroupBox.h"

class QComboBox;
class QLineEdit;

namespace vantrel {

class PetalEditorController;

// The flower page's "Identity" section: the Petal's name, written as typed,
// and its number of leaves (1 to 9).
class PetalIdentitySection : public ThemedGroupBox {
    Q_OBJECT

public:
    explicit PetalIdentitySection(PetalEditorController& editor, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return name_; }
    QComboBox* leavesPicker() const { return leaves_; }

private:
    void refresh();

    PetalEditorController& editor_;
    QLineEdit* name_;
    QComboBox* leaves_;
};

}  // namespace vantrel
