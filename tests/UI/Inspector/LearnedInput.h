#pragma once

#include "UI/Inspector/LearnKeyboardButton.h"
#include "UI/Inspector/LearnMidiButton.h"
#include "UI/Inspector/LearnMouseMoveButton.h"
#include "UI/Inspector/LearnMousePositionButton.h"

#include <tuple>
#include <vector>

namespace vantrel::test {

// What learn controls hand over, in order.
struct LearnedInput {
    using Click = std::tuple<double, double, OutputType::MouseButton, std::uint64_t>;

    std::vector<KeyCombo> combos;
    std::vector<MidiMessage> messages;
    std::vector<Click> clicks;
    std::vector<Point> moves;

    void watch(LearnKeyboardButton* button)
    {
        QObject::connect(button, &LearnKeyboardButton::keyLearned, button,
                         [this](const KeyCombo& combo) { combos.push_back(combo); });
    }
    void watch(LearnMidiButton* button)
    {
        QObject::connect(button, &LearnMidiButton::messageLearned, button,
                         [this](const MidiMessage& message) { messages.push_back(message); });
    }
    void watch(LearnMousePositionButton* button)
    {
        QObject::connect(button, &LearnMousePositionButton::positionLearned, button,
                         [this](double x, double y, OutputType::MouseButton which, std::uint64_t modifiers) {
                             clicks.emplace_back(x, y, which, modifiers);
                         });
    }
    void watch(LearnMouseMoveButton* button)
    {
        QObject::connect(button, &LearnMouseMoveButton::positionLearned, button,
                         [this](double x, double y) { moves.push_back({x, y}); });
    }
};

}  // namespace vantrel::test
