#pragma once

#include "UI/Inspector/MouseLearnButton.h"

namespace vantrel {

// Learns where and how to click: the position of the next press outside
// our windows, its button (left, right, or middle for every further
// button) and the modifier flags held, unmasked.
//
// Embedding: connect `clickLearned`; the button never edits a document.
class LearnMousePositionButton final : public MouseLearnButton {
    Q_OBJECT

public:
    // Listens to the platform's global input.
    explicit LearnMousePositionButton(QWidget* parent = nullptr);
    LearnMousePositionButton(GlobalInputSource& source, QWidget* parent = nullptr);

    static QString helpText();

signals:
    void positionLearned(double x, double y, vantrel::OutputType::MouseButton button, std::uint64_t modifiers);

private:
    void clickLearned(const Click& click) override;
};

}  // namespace vantrel
