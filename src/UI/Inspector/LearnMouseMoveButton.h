#pragma once

#include "UI/Inspector/MouseLearnButton.h"

namespace vantrel {

// Learns a position to move the pointer to: where the next press outside
// our windows happens, whichever its button.
//
// Embedding: connect `positionLearned`; the button never edits a document.
class LearnMouseMoveButton final : public MouseLearnButton {
    Q_OBJECT

public:
    // Listens to the platform's global input.
    explicit LearnMouseMoveButton(QWidget* parent = nullptr);
    LearnMouseMoveButton(GlobalInputSource& source, QWidget* parent = nullptr);

    static QString helpText();

signals:
    void positionLearned(double x, double y);

private:
    void clickLearned(const Click& click) override;
};

}  // namespace vantrel
