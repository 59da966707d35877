#include "Infrastructure/PellorCSVImporter.h"

#include "Core/MagicMouseGestureType.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::PellorCSVImporter {

namespace {

using Fields = std::vector<std::string>;

struct Row {
    TriggerDescriptor trigger;
    std::string triggerName;
    OutputType output;
    std::string outputName;
};

// --- Lines -----------------------------------------------------------------

// Length of the line separator at `i` (LF, VT, FF, CR, NEL, LS, PS), or 0.
std::size_t separatorLength(std::string_view text, std::size_t i)
{
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n' || c == '\v' || c == '\f' || c == '\r') return 1;
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x85) return 2;
    if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80) {
        const unsigned char last = static_cast<unsigned char>(text[i + 2]);
        if (last == 0xA8 || last == 0xA9) return 3;
    }
    return 0;
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t length = separatorLength(text, i)) {
            lines.push_back(text.substr(start, i - start));
            i += length;
            start = i;
        } else {
            ++i;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Tab and the Unicode space separators.
bool isBlank(std::string_view line)
{
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        const auto byte = [&](std::size_t k) { return i + k < line.size() ? static_cast<unsigned char>(line[i + k]) : 0; };
        if (c == 0xC2 && byte(1) == 0xA0) {  // U+00A0
            i += 2;
        } else if (c == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) {  // U+1680
            i += 3;
        } else if (c == 0xE2 && byte(1) == 0x80 && ((byte(2) >= 0x80 && byte(2) <= 0x8A) || byte(2) == 0xAF)) {
            i += 3;  // U+2000-U+200A, U+202F
        } else if (c == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) {  // U+205F
            i += 3;
        } else if (c == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {  // U+3000
            i += 3;
        } else {
            return false;
        }
    }
    return true;
}

// Fields split at commas outside double quotes; quotes are dropped and there
// is no escape for them.
Fields parseCSVLine(std::string_view line)
{
    Fields fields;
    std::string current;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    fields.push_back(std::move(current));
    return fields;
}

// --- Values ----------------------------------------------------------------

// A whole number: optional sign, digits in `base`, nothing else, fitting T.
// For unsigned T a minus sign is only accepted before zeros.
template <class T>
std::optional<T> parseWhole(std::string_view text, int base = 10)
{
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / base) return std::nullopt;
        magnitude = magnitude * base + digit;
    }
    if (negative) {
        if (magnitude == 0) return T{0};
        if constexpr (std::is_unsigned_v<T>) {
            return std::nullopt;
        } else {
            // The most negative value has one more unit than the largest positive one.
            const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1;
            if (magnitude > limit) return std::nullopt;
            return static_cast<T>(-static_cast<T>(magnitude - 1) - 1);
        }
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
    return static_cast<T>(magnitude);
}

// The status byte: "0x" (any case) then hexadecimal, otherwise decimal.
std::optional<std::uint8_t> parseHexOrDecimal(std::string_view text)
{
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return parseWhole<std::uint8_t>(text.substr(2), 16);
    return parseWhole<std::uint8_t>(text);
}

// A floating-point number as the C library reads it in the "C" locale, with
// no leading white space and nothing after the number.
std::optional<double> parseDouble(const std::string& text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, cLocale);
    if (end == text.c_str() || *end != '\0') return std::nullopt;
    return value;
}

// A pair field: split at every comma, empty pieces dropped.
std::vector<std::string> pieces(const std::string& field)
{
    std::vector<std::string> out;
    std::string current;
    for (const char c : field) {
        if (c == ',') {
            if (!current.empty()) out.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) out.push_back(std::move(current));
    return out;
}

// A MIDI piece: a number truncated toward zero to a byte; anything that is
// not a finite number within 0-255 takes the default.
std::uint8_t midiPiece(const std::vector<std::string>& parts, std::size_t index, std::uint8_t fallback)
{
    if (index >= parts.size()) return fallback;
    const auto value = parseDouble(parts[index]);
    if (!value || !std::isfinite(*value)) return fallback;
    const double truncated = std::trunc(*value);
    if (truncated < 0 || truncated > 255) return fallback;
    return static_cast<std::uint8_t>(truncated);
}

const std::string* field(const Fields& fields, std::size_t index)
{
    return index < fields.size() ? &fields[index] : nullptr;
}

std::string fieldOrEmpty(const Fields& fields, std::size_t index)
{
    const std::string* f = field(fields, index);
    return f ? *f : std::string();
}

template <class T>
std::optional<T> wholeField(const Fields& fields, std::size_t index)
{
    const std::string* f = field(fields, index);
    return f ? parseWhole<T>(*f) : std::nullopt;
}

OutputType::MouseButton buttonWord(const std::string* text)
{
    if (text) {
        if (const auto button = OutputType::parseMouseButton(*text)) return *button;
    }
    return OutputType::MouseButton::left;
}

// --- Rows ------------------------------------------------------------------

std::optional<TriggerDescriptor> parseTrigger(const Fields& fields)
{
    std::string kind = fieldOrEmpty(fields, 2);
    for (auto& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    if (kind == "midi" || kind.empty()) {
        const std::string* statusField = field(fields, 4);
        const auto status = statusField ? parseHexOrDecimal(*statusField) : std::nullopt;
        const auto data1 = wholeField<std::uint8_t>(fields, 5);
        if (!status || !data1) return std::nullopt;
        return MidiDescriptor{MidiDescriptor::anySourceID, *status, *data1, wholeField<std::uint8_t>(fields, 6),
                              wholeField<std::uint8_t>(fields, 7)};
    }
    if (kind == "keyboard") {
        const auto keyCode = wholeField<std::uint16_t>(fields, 8);
        const auto modifiers = wholeField<std::uint64_t>(fields, 9);
        if (!keyCode || !modifiers) return std::nullopt;
        return KeyCombo{*keyCode, *modifiers};
    }
    if (kind == "mouse") {
        const auto button = wholeField<std::int64_t>(fields, 8);
        const auto modifiers = wholeField<std::uint64_t>(fields, 9);
        if (!button || !modifiers) return std::nullopt;
        return MouseTrigger{*button, *modifiers, 0};
    }
    if (kind == "gesture") {
        const auto modifiers = wholeField<std::uint64_t>(fields, 9);
        const auto type = MagicMouseGestureTypes::fromRawValue(fieldOrEmpty(fields, 10));
        if (!modifiers || !type) return std::nullopt;
        return MagicMouseGesture{*type, *modifiers, std::nullopt, std::nullopt};
    }
    return std::nullopt;
}

std::optional<OutputType> parseAction(const Fields& fields)
{
    const std::string kind = fieldOrEmpty(fields, 11);
    const std::string* first = field(fields, 12);
    const std::string* second = field(fields, 13);
    const std::vector<std::string> pair = first ? pieces(*first) : std::vector<std::string>{};

    if (kind == "key") {
        const auto keyCode = wholeField<std::uint16_t>(fields, 12);
        const auto modifiers = wholeField<std::uint64_t>(fields, 13);
        if (!keyCode || !modifiers) return std::nullopt;
        return OutputType::Key{KeyCombo{*keyCode, *modifiers}};
    }
    if (kind == "typeText")
        return OutputType::TypeText{first ? *first : std::string(),
                                    wholeField<std::int64_t>(fields, 13).value_or(5)};
    if (kind == "launchApp") {
        if (!first || first->empty()) return std::nullopt;
        return OutputType::LaunchApp{*first, second ? *second : std::string()};
    }
    if (kind == "mouseClick") return OutputType::MouseClick{buttonWord(first)};
    if (kind == "mouseClickAtPosition") {
        // Like a MIDI piece, a coordinate that is not a finite number takes
        // the default: an infinite one would make every save of the flow fail.
        const auto coordinate = [&pair](std::size_t i) {
            const auto value = i < pair.size() ? parseDouble(pair[i]) : std::nullopt;
            return value && std::isfinite(*value) ? *value : 0.0;
        };
        const std::vector<std::string> buttonAndFlags = second ? pieces(*second) : std::vector<std::string>{};
        const std::string* button = buttonAndFlags.empty() ? nullptr : &buttonAndFlags[0];
        const std::uint64_t modifiers =
            buttonAndFlags.size() > 1 ? parseWhole<std::uint64_t>(buttonAndFlags[1]).value_or(0) : 0;
        return OutputType::MouseClickAtPosition{coordinate(0), coordinate(1), buttonWord(button), modifiers};
    }
    if (kind == "midiCC")
        return OutputType::MidiCC{midiPiece(pair, 0, 1), midiPiece(pair, 1, 1), wholeField<std::uint8_t>(fields, 13)};
    if (kind == "midiNoteOn")
        return OutputType::MidiNoteOn{midiPiece(pair, 0, 1), midiPiece(pair, 1, 60),
                                      wholeField<std::uint8_t>(fields, 13)};
    if (kind == "midiNoteOff")
        return OutputType::MidiNoteOff{midiPiece(pair, 0, 1), midiPiece(pair, 1, 60), std::nullopt};
    if (kind == "midiScrollWheelToCC")
        return OutputType::MidiScrollWheelToCC{midiPiece(pair, 0, 1), midiPiece(pair, 1, 1),
                                               wholeField<std::uint64_t>(fields, 13).value_or(0)};
    if (kind == "rotateGestureToCC")
        return OutputType::RotateGestureToCC{midiPiece(pair, 0, 1), midiPiece(pair, 1, 1), false};
    return std::nullopt;
}

std::string hexName(std::uint8_t status, std::uint8_t data1)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%02X \u2022 %02X", status, data1);
    return buffer;
}

std::string nameForTrigger(const TriggerDescriptor& trigger, const std::string& label)
{
    if (!label.empty()) return label;
    if (const MidiDescriptor* midi = trigger.midi()) {
        const std::string channel = " \u2022 Ch " + std::to_string((midi->status & 0x0F) + 1);
        switch (midi->status >> 4) {
        case 0xB: return "CC " + std::to_string(midi->data1) + channel;
        case 0x9: return "Note On " + std::to_string(midi->data1) + channel;
        case 0x8: return "Note Off " + std::to_string(midi->data1) + channel;
        default: return hexName(midi->status, midi->data1);
        }
    }
    if (trigger.keyboard()) return "Keyboard";
    if (trigger.mouse()) return "Mouse";
    return std::string(MagicMouseGestureTypes::rawValue(trigger.gesture()->gestureType));
}

// A coordinate as a whole number for a name; one that has no such form is
// written as the number itself.
std::string wholeText(double value)
{
    const double truncated = std::trunc(value);
    if (std::isfinite(truncated) && truncated >= -9.2e18 && truncated <= 9.2e18)
        return std::to_string(static_cast<std::int64_t>(truncated));
    return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
}

std::string nameForOutput(const OutputType& output, const std::string& label)
{
    if (!label.empty()) return label;
    using C = OutputType::Case;
    switch (output.kind()) {
    case C::key: return "Key";
    case C::typeText: return "Type Text";
    case C::launchApp: {
        const auto& app = *output.get<OutputType::LaunchApp>();
        return app.appName.empty() ? "Launch App" : "Launch " + app.appName;
    }
    case C::mouseClick: {
        std::string word(OutputType::mouseButtonName(output.get<OutputType::MouseClick>()->button));
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        return "Click " + word;
    }
    case C::mouseClickAtPosition: {
        const auto& click = *output.get<OutputType::MouseClickAtPosition>();
        return "Click @(" + wholeText(click.x) + "," + wholeText(click.y) + ") "
            + std::string(OutputType::mouseButtonName(click.button));
    }
    case C::midiCC: return "Send CC " + std::to_string(output.get<OutputType::MidiCC>()->ccNumber);
    case C::midiNoteOn: return "Note On " + std::to_string(output.get<OutputType::MidiNoteOn>()->note);
    case C::midiNoteOff: return "Note Off " + std::to_string(output.get<OutputType::MidiNoteOff>()->note);
    case C::midiScrollWheelToCC:
        return "Scroll\u2192CC " + std::to_string(output.get<OutputType::MidiScrollWheelToCC>()->ccNumber);
    case C::rotateGestureToCC:
        return "Rotate\u2192CC " + std::to_string(output.get<OutputType::RotateGestureToCC>()->ccNumber);
    default: return std::string(output.caseName());
    }
}

std::optional<Row> parseLine(std::string_view line)
{
    const Fields fields = parseCSVLine(line);
    if (fields.size() < 9) return std::nullopt;
    auto trigger = parseTrigger(fields);
    if (!trigger) return std::nullopt;
    auto output = parseAction(fields);
    if (!output) return std::nullopt;
    const std::string& label = fields[0];
    return Row{*trigger, nameForTrigger(*trigger, label), *output, nameForOutput(*output, label)};
}

}  // namespace

int importCSV(std::string_view text, Graph& graph, Point origin)
{
    const auto lines = splitLines(text);
    if (lines.size() < 2) return 0;
    double y = origin.y;
    int count = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (isBlank(lines[i])) continue;
        auto row = parseLine(lines[i]);
        if (!row) continue;
        GraphNode trigger(TriggerDefinition{row->trigger, row->triggerName, std::nullopt}, {origin.x, y});
        GraphNode action(ActionDefinition{row->output, row->outputName, {}}, {origin.x + 320, y});
        GraphConnection connection(trigger.id, action.id);
        graph.nodes.push_back(std::move(trigger));
        graph.nodes.push_back(std::move(action));
        graph.connections.push_back(std::move(connection));
        y += 110;
        ++count;
    }
    return count;
}

}  // namespace vantrel::PellorCSVImporter
