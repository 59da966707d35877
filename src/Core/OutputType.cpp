#include "Core/OutputType.h"

#include "Core/EnumText.h"
#include "Core/HashCombine.h"
#include "Core/Json/JsonWriter.h"

#include <algorithm>

namespace vantrel {

namespace {

using Case = OutputType::Case;
using MouseButton = OutputType::MouseButton;

constexpr EnumText<Case, 13> caseNames{{{
    {Case::key, "key"},
    {Case::typeText, "typeText"},
    {Case::launchApp, "launchApp"},
    {Case::openFinderPath, "openFinderPath"},
    {Case::mouseClick, "mouseClick"},
    {Case::mouseClickAtPosition, "mouseClickAtPosition"},
    {Case::mouseMoveToPosition, "mouseMoveToPosition"},
    {Case::midiCC, "midiCC"},
    {Case::midiNoteOn, "midiNoteOn"},
    {Case::midiNoteOff, "midiNoteOff"},
    {Case::midiScrollWheelToCC, "midiScrollWheelToCC"},
    {Case::rotateGestureToCC, "rotateGestureToCC"},
    {Case::showPetal, "showPetal"},
}}};

constexpr EnumText<MouseButton, 3> buttonNames{{{
    {MouseButton::left, "left"},
    {MouseButton::right, "right"},
    {MouseButton::middle, "middle"},
}}};

// The older name of the scroll action; read, never written.
constexpr std::string_view legacyScrollCaseName = "midiScrollToCC";

constexpr std::int64_t defaultTypingIntervalMs = 5;

std::int64_t limitedInterval(std::int64_t milliseconds) { return std::clamp<std::int64_t>(milliseconds, 0, 100); }

template <class Note>
void writeNote(json::Writer& writer, const Note& note)
{
    writer.member("midiChannel", note.channel);
    writer.member("midiNote", note.note);
    if (note.velocity) writer.member("midiVelocity", *note.velocity);
}

template <class Note>
Note readNote(const json::Reader& reader)
{
    Note note;
    note.channel = reader.get<std::uint8_t>("midiChannel");
    note.note = reader.get<std::uint8_t>("midiNote");
    note.velocity = reader.getOptional<std::uint8_t>("midiVelocity");
    return note;
}

struct PayloadWriter {
    json::Writer& writer;

    void operator()(const OutputType::Key& a) { writer.member("key", a.key); }
    void operator()(const OutputType::TypeText& a)
    {
        writer.member("text", a.text);
        writer.member("intervalMilliseconds", limitedInterval(a.intervalMilliseconds));
    }
    void operator()(const OutputType::LaunchApp& a)
    {
        writer.member("bundleIdentifier", a.bundleIdentifier);
        writer.member("appName", a.appName);
    }
    void operator()(const OutputType::OpenFinderPath& a) { writer.member("finderPath", a.path); }
    void operator()(const OutputType::MouseClick& a) { writer.member("mouseButton", buttonNames.text(a.button)); }
    void operator()(const OutputType::MouseClickAtPosition& a)
    {
        writer.member("mouseX", a.x);
        writer.member("mouseY", a.y);
        writer.member("mouseButton", buttonNames.text(a.button));
        writer.member("modifiers", a.modifiers);
    }
    void operator()(const OutputType::MouseMoveToPosition& a)
    {
        writer.member("mouseX", a.x);
        writer.member("mouseY", a.y);
    }
    void operator()(const OutputType::MidiCC& a)
    {
        writer.member("midiChannel", a.channel);
        writer.member("midiCCNumber", a.ccNumber);
        if (a.value) writer.member("midiCCValue", *a.value);
    }
    void operator()(const OutputType::MidiNoteOn& a) { writeNote(writer, a); }
    void operator()(const OutputType::MidiNoteOff& a) { writeNote(writer, a); }
    void operator()(const OutputType::MidiScrollWheelToCC& a)
    {
        writer.member("midiChannel", a.channel);
        writer.member("midiCCNumber", a.ccNumber);
        writer.member("modifiers", a.modifiers);
    }
    void operator()(const OutputType::RotateGestureToCC& a)
    {
        writer.member("midiChannel", a.channel);
        writer.member("midiCCNumber", a.ccNumber);
        writer.member("inverted", a.inverted);
    }
    void operator()(const OutputType::ShowPetal& a)
    {
        writer.member("petalID", a.petalID.toString());
        writer.member("petalMode", PetalPresentationModes::rawValue(a.mode));
        writer.member("petalAnchor", PetalCursorAnchors::rawValue(a.anchor));
        writer.member("cancelExistingPetal", a.cancelExisting);
        writer.member("allowNestedPetal", a.allowNested);
    }
};

OutputType::ShowPetal readShowPetal(const json::Reader& reader)
{
    OutputType::ShowPetal a;
    a.petalID = reader.get<Uuid>("petalID");
    if (auto mode = reader.optional("petalMode")) a.mode = PetalPresentationModes::read(*mode);
    if (auto anchor = reader.optional("petalAnchor")) a.anchor = PetalCursorAnchors::read(*anchor);
    a.cancelExisting = reader.getOptional<bool>("cancelExistingPetal").value_or(true);
    a.allowNested = reader.getOptional<bool>("allowNestedPetal").value_or(false);
    return a;
}

OutputType readCase(const json::Reader& reader, Case kind)
{
    switch (kind) {
    case Case::key: return OutputType::Key{reader.get<KeyCombo>("key")};
    case Case::typeText: {
        OutputType::TypeText a;
        a.text = reader.getOptional<std::string>("text").value_or(std::string());
        const auto interval = reader.getOptional<std::int64_t>("intervalMilliseconds");
        a.intervalMilliseconds = interval ? limitedInterval(*interval) : defaultTypingIntervalMs;
        return a;
    }
    case Case::launchApp:
        return OutputType::LaunchApp{reader.get<std::string>("bundleIdentifier"),
                                     reader.getOptional<std::string>("appName").value_or(std::string())};
    case Case::openFinderPath: return OutputType::OpenFinderPath{reader.get<std::string>("finderPath")};
    case Case::mouseClick: return OutputType::MouseClick{buttonNames.read(reader["mouseButton"])};
    case Case::mouseClickAtPosition:
        return OutputType::MouseClickAtPosition{reader.get<double>("mouseX"), reader.get<double>("mouseY"),
                                                buttonNames.read(reader["mouseButton"]),
                                                reader.getOptional<std::uint64_t>("modifiers").value_or(0)};
    case Case::mouseMoveToPosition:
        return OutputType::MouseMoveToPosition{reader.get<double>("mouseX"), reader.get<double>("mouseY")};
    case Case::midiCC:
        return OutputType::MidiCC{reader.get<std::uint8_t>("midiChannel"), reader.get<std::uint8_t>("midiCCNumber"),
                                  reader.getOptional<std::uint8_t>("midiCCValue")};
    case Case::midiNoteOn: return readNote<OutputType::MidiNoteOn>(reader);
    case Case::midiNoteOff: return readNote<OutputType::MidiNoteOff>(reader);
    case Case::midiScrollWheelToCC:
        return OutputType::MidiScrollWheelToCC{reader.get<std::uint8_t>("midiChannel"),
                                               reader.get<std::uint8_t>("midiCCNumber"),
                                               reader.getOptional<std::uint64_t>("modifiers").value_or(0)};
    case Case::rotateGestureToCC:
        return OutputType::RotateGestureToCC{reader.get<std::uint8_t>("midiChannel"),
                                             reader.get<std::uint8_t>("midiCCNumber"),
                                             reader.getOptional<bool>("inverted").value_or(false)};
    case Case::showPetal: return readShowPetal(reader);
    }
    reader.fail("unknown output type");
}

}  // namespace

std::string_view OutputType::caseName(Case kind) { return caseNames.text(kind); }

std::string_view OutputType::mouseButtonName(MouseButton button) { return buttonNames.text(button); }

std::optional<OutputType::MouseButton> OutputType::parseMouseButton(std::string_view text)
{
    return buttonNames.parse(text);
}

const std::array<OutputType::MouseButton, 3>& OutputType::allMouseButtons()
{
    static constexpr auto cases = buttonNames.allCases();
    return cases;
}

void OutputType::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("type", caseName());
    std::visit(PayloadWriter{writer}, payload_);
    writer.endObject();
}

OutputType OutputType::fromJson(const json::Reader& reader)
{
    const json::Reader type = reader["type"];
    const std::string name = type.string();
    if (name == legacyScrollCaseName) {
        // The old scroll action had no modifiers; whatever the file says, it has none.
        return MidiScrollWheelToCC{reader.get<std::uint8_t>("midiChannel"), reader.get<std::uint8_t>("midiCCNumber"), 0};
    }
    const auto kind = caseNames.parse(name);
    if (!kind) type.fail("Unsupported output type: " + name);
    return readCase(reader, *kind);
}

}  // namespace vantrel

namespace {

struct PayloadHasher {
    std::size_t& seed;

    void operator()(const vantrel::OutputType::Key& a) { vantrel::hashAppend(seed, a.key); }
    void operator()(const vantrel::OutputType::TypeText& a)
    {
        vantrel::hashAppend(seed, a.text);
        vantrel::hashAppend(seed, a.intervalMilliseconds);
    }
    void operator()(const vantrel::OutputType::LaunchApp& a)
    {
        vantrel::hashAppend(seed, a.bundleIdentifier);
        vantrel::hashAppend(seed, a.appName);
    }
    void operator()(const vantrel::OutputType::OpenFinderPath& a) { vantrel::hashAppend(seed, a.path); }
    void operator()(const vantrel::OutputType::MouseClick& a) { button(a.button); }
    void operator()(const vantrel::OutputType::MouseClickAtPosition& a)
    {
        vantrel::hashAppend(seed, a.x);
        vantrel::hashAppend(seed, a.y);
        button(a.button);
        vantrel::hashAppend(seed, a.modifiers);
    }
    void operator()(const vantrel::OutputType::MouseMoveToPosition& a)
    {
        vantrel::hashAppend(seed, a.x);
        vantrel::hashAppend(seed, a.y);
    }
    void operator()(const vantrel::OutputType::MidiCC& a)
    {
        vantrel::hashAppend(seed, a.channel);
        vantrel::hashAppend(seed, a.ccNumber);
        vantrel::hashAppend(seed, a.value);
    }
    void operator()(const vantrel::OutputType::MidiNoteOn& a) { note(a); }
    void operator()(const vantrel::OutputType::MidiNoteOff& a) { note(a); }
    void operator()(const vantrel::OutputType::MidiScrollWheelToCC& a)
    {
        vantrel::hashAppend(seed, a.channel);
        vantrel::hashAppend(seed, a.ccNumber);
        vantrel::hashAppend(seed, a.modifiers);
    }
    void operator()(const vantrel::OutputType::RotateGestureToCC& a)
    {
        vantrel::hashAppend(seed, a.channel);
        vantrel::hashAppend(seed, a.ccNumber);
        vantrel::hashAppend(seed, a.inverted);
    }
    void operator()(const vantrel::OutputType::ShowPetal& a)
    {
        vantrel::hashAppend(seed, a.petalID);
        vantrel::hashAppend(seed, vantrel::PetalPresentationModes::rawValue(a.mode));
        vantrel::hashAppend(seed, vantrel::PetalCursorAnchors::rawValue(a.anchor));
        vantrel::hashAppend(seed, a.cancelExisting);
        vantrel::hashAppend(seed, a.allowNested);
    }

    void button(vantrel::OutputType::MouseButton b) { vantrel::hashAppend(seed, vantrel::OutputType::mouseButtonName(b)); }
    template <class Note>
    void note(const Note& a)
    {
        vantrel::hashAppend(seed, a.channel);
        vantrel::hashAppend(seed, a.note);
        vantrel::hashAppend(seed, a.velocity);
    }
};

}  // namespace

std::size_t std::hash<vantrel::OutputType>::operator()(const vantrel::OutputType& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.caseName());
    std::visit(PayloadHasher{seed}, value.payload());
    return seed;
}
