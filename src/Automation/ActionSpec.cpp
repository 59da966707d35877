#include "Automation/ActionSpec.h"

#include "Automation/GraphAutomationError.h"
#include "Core/EnumText.h"
#include "Core/Json/JsonReader.h"
#include "Platform/PathExpansion.h"

#include <algorithm>

namespace vantrel {

namespace {

using Case = OutputType::Case;

// The "type" words are OutputType's own case names.
Case readCase(const json::Reader& reader)
{
    const std::string word = reader.string();
    for (std::size_t index = 0; index < std::variant_size_v<OutputType::Payload>; ++index) {
        const auto candidate = static_cast<Case>(index);
        if (OutputType::caseName(candidate) == word) return candidate;
    }
    reader.fail("unknown action type \"" + word + "\"");
}

std::uint64_t modifiersOf(const json::Reader& reader)
{
    return reader.getOptional<std::uint64_t>("modifiers").value_or(0);
}

std::int64_t typingInterval(std::optional<std::int64_t> given)
{
    constexpr std::int64_t defaultInterval = 5;
    constexpr std::int64_t maxInterval = 100;
    if (!given) return defaultInterval;
    return *given < 1 ? 0 : std::min(*given, maxInterval);
}

template <class Note>
Note readNote(const json::Reader& reader)
{
    return Note{reader.get<std::uint8_t>("channel"), reader.get<std::uint8_t>("note"),
                reader.getOptional<std::uint8_t>("velocity")};
}

OutputType::MouseButton mouseButton(const std::string& name)
{
    const auto button = OutputType::parseMouseButton(name);
    if (!button) throw GraphAutomationError::invalidPatch("Unknown mouse button '" + name + "'.");
    return *button;
}

struct ToOutput {
    OutputType operator()(const OutputType::OpenFinderPath& open) const
    {
        // Kept as data: the folder opener hands it over as a file URL, never to a shell.
        const QString expanded = PathExpansion::expandTilde(QString::fromStdString(open.path));
        return OutputType::OpenFinderPath{expanded.toStdString()};
    }
    OutputType operator()(const ActionSpec::MouseClick& click) const { return OutputType::MouseClick{mouseButton(click.button)}; }
    OutputType operator()(const ActionSpec::MouseClickAtPosition& click) const
    {
        return OutputType::MouseClickAtPosition{click.x, click.y, mouseButton(click.button), click.modifiers};
    }
    OutputType operator()(const ActionSpec::ShowPetal& show) const
    {
        OutputType::ShowPetal out;
        out.petalID = show.petalID;
        if (show.mode)
            out.mode = PetalPresentationModes::fromRawValue(*show.mode).value_or(PetalPresentationMode::adaptive);
        if (show.anchor)
            out.anchor = PetalCursorAnchors::fromRawValue(*show.anchor).value_or(PetalCursorAnchor::currentCursor);
        out.cancelExisting = show.cancelExisting.value_or(true);
        out.allowNested = show.allowNested.value_or(false);
        return out;
    }
    // Every other case is already the model's payload.
    template <class P>
    OutputType operator()(const P& payload) const
    {
        return payload;
    }
};

}  // namespace

ActionSpec ActionSpec::fromJson(const json::Reader& reader)
{
    switch (readCase(reader["type"])) {
    case Case::key:
        return ActionSpec(OutputType::Key{KeyCombo{reader.get<std::uint16_t>("keyCode"), modifiersOf(reader)}});
    case Case::typeText:
        return ActionSpec(OutputType::TypeText{reader.getOptional<std::string>("text").value_or(std::string()),
                                               typingInterval(reader.getOptional<std::int64_t>("intervalMilliseconds"))});
    case Case::launchApp:
        return ActionSpec(OutputType::LaunchApp{reader.get<std::string>("bundleIdentifier"),
                                                reader.getOptional<std::string>("appName").value_or(std::string())});
    case Case::openFinderPath: return ActionSpec(OutputType::OpenFinderPath{reader.get<std::string>("path")});
    case Case::mouseClick: return ActionSpec(MouseClick{reader.get<std::string>("button")});
    case Case::mouseClickAtPosition:
        return ActionSpec(MouseClickAtPosition{reader.get<double>("x"), reader.get<double>("y"),
                                               reader.get<std::string>("button"), modifiersOf(reader)});
    case Case::mouseMoveToPosition:
        return ActionSpec(OutputType::MouseMoveToPosition{reader.get<double>("x"), reader.get<double>("y")});
    case Case::midiCC:
        return ActionSpec(OutputType::MidiCC{reader.get<std::uint8_t>("channel"), reader.get<std::uint8_t>("ccNumber"),
                                             reader.getOptional<std::uint8_t>("value")});
    case Case::midiNoteOn: return ActionSpec(readNote<OutputType::MidiNoteOn>(reader));
    case Case::midiNoteOff: return ActionSpec(readNote<OutputType::MidiNoteOff>(reader));
    case Case::midiScrollWheelToCC:
        return ActionSpec(OutputType::MidiScrollWheelToCC{reader.get<std::uint8_t>("channel"),
                                                          reader.get<std::uint8_t>("ccNumber"), modifiersOf(reader)});
    case Case::rotateGestureToCC:
        return ActionSpec(OutputType::RotateGestureToCC{reader.get<std::uint8_t>("channel"),
                                                        reader.get<std::uint8_t>("ccNumber"),
                                                        reader.getOptional<bool>("inverted").value_or(false)});
    case Case::showPetal:
        return ActionSpec(ShowPetal{reader.get<Uuid>("petalID"), reader.getOptional<std::string>("mode"),
                                    reader.getOptional<std::string>("anchor"),
                                    reader.getOptional<bool>("cancelExisting"),
                                    reader.getOptional<bool>("allowNested")});
    }
    reader.fail("unknown action type");
}

OutputType ActionSpec::output() const { return std::visit(ToOutput{}, payload_); }

}  // namespace vantrel
