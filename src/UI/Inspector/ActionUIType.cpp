#include "UI/Inspector/ActionUIType.h"

#include "Core/StartingApplications.h"

namespace vantrel::ActionUITypes {

using O = OutputType;

const std::array<ActionUIType, 13>& allCases()
{
    using T = ActionUIType;
    static constexpr std::array<ActionUIType, 13> cases{T::key,     T::typeText,  T::launch,   T::openFinder, T::mouse,
                                                        T::mouseAt, T::mouseMove, T::cc,       T::noteOn,     T::noteOff,
                                                        T::scrollCC, T::rotateCC, T::showPetal};
    return cases;
}

std::string_view label(ActionUIType type)
{
    switch (type) {
    case ActionUIType::key: return "Key";
    case ActionUIType::typeText: return "Type Text";
    case ActionUIType::launch: return "Launch App";
    case ActionUIType::openFinder: return "Open Folder";
    case ActionUIType::mouse: return "Mouse Click";
    case ActionUIType::mouseAt: return "Click @ Position";
    case ActionUIType::mouseMove: return "Move Mouse";
    case ActionUIType::cc: return "MIDI CC";
    case ActionUIType::noteOn: return "Note On";
    case ActionUIType::noteOff: return "Note Off";
    case ActionUIType::scrollCC: return "Scroll \u2192 CC";
    case ActionUIType::rotateCC: return "Rotate \u2192 CC";
    case ActionUIType::showPetal: return "Show Petal";
    }
    return {};
}

ActionUIType of(const OutputType& output) { return static_cast<ActionUIType>(output.kind()); }

OutputType defaultOutput(ActionUIType type, const DefaultPetal& defaultPetal)
{
    switch (type) {
    case ActionUIType::key: return O::Key{KeyCombo{0, 0}};
    case ActionUIType::typeText: return O::TypeText{"", 5};
    case ActionUIType::launch: {
        const NamedApplication browser = StartingApplications::current().webBrowser;
        return O::LaunchApp{browser.id, browser.name};
    }
    case ActionUIType::openFinder: return O::OpenFinderPath{"~/Documents"};
    case ActionUIType::mouse: return O::MouseClick{O::MouseButton::left};
    case ActionUIType::mouseAt: return O::MouseClickAtPosition{400, 400, O::MouseButton::left, 0};
    case ActionUIType::mouseMove: return O::MouseMoveToPosition{400, 400};
    case ActionUIType::cc: return O::MidiCC{1, 74, std::nullopt};
    case ActionUIType::noteOn: return O::MidiNoteOn{1, 60, 100};
    case ActionUIType::noteOff: return O::MidiNoteOff{1, 60, 0};
    case ActionUIType::scrollCC: return O::MidiScrollWheelToCC{1, 10, 0};
    case ActionUIType::rotateCC: return O::RotateGestureToCC{1, 71, false};
    case ActionUIType::showPetal: {
        const std::optional<Uuid> petal = defaultPetal ? defaultPetal() : std::nullopt;
        return O::ShowPetal{petal.value_or(Uuid::random()), PetalPresentationMode::adaptive,
                            PetalCursorAnchor::currentCursor, true, false};
    }
    }
    return O::Key{KeyCombo{0, 0}};
}

}  // namespace vantrel::ActionUITypes
