#include "UI/Canvas/NodeCardSummary.h"

#include "Core/ModifierFlags.h"
#include "Core/ModifierNames.h"
#include "Input/GestureSources.h"
#include "Platform/KeyMap.h"
#include "Platform/KeyNames.h"

#include <QDir>
#include <QTextBoundaryFinder>

#include <charconv>
#include <cmath>

namespace vantrel::NodeCardSummary {

namespace {

QString number(std::int64_t value) { return QString::number(value); }

QString hexStatus(std::uint8_t status)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(status, 2, 16, QLatin1Char('0')).toUpper();
}

QString midiText(const MidiDescriptor& midi)
{
    return QStringLiteral("MIDI ") + hexStatus(midi.status) + QLatin1Char(' ') + number(midi.data1);
}

// The names of the held modifiers, fn last, each followed by "+".
QString heldPrefix(std::uint64_t modifiers)
{
    QString out = formatModifiers(modifiers).trimmed();
    return out.isEmpty() ? out : out + QLatin1Char('+');
}

QString keyText(const KeyCombo& key)
{
    // F5, Up or Home carry the function flag by themselves: their names say it.
    std::uint64_t held = key.modifiers;
    if (KeyMap::flagsOfKey(key.keyCode) & ModifierFlags::function) held &= ~ModifierFlags::function;
    return heldPrefix(held) + KeyNames::name(key.keyCode);
}

QString gestureText(const MagicMouseGesture& gesture)
{
    return formatModifiers(gesture.modifiers) + QString::fromStdString(GestureSources::shownName(gesture.gestureType));
}

// A screen coordinate truncated toward zero. Values the integer types
// cannot hold are written in full; a coordinate that is not a number at all
// says so rather than showing a made-up position.
QString truncatedCoordinate(double value)
{
    if (std::isnan(value)) return QStringLiteral("nan");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    const double truncated = std::trunc(value);
    return fixed(truncated == 0 ? 0.0 : truncated, 0);  // no "-0"
}

QString channelText(std::uint8_t channel) { return QStringLiteral(" Ch ") + number(channel); }

QString abbreviatedHome(const QString& path, const QString& home)
{
    if (home.isEmpty() || home == QStringLiteral("/")) return path;
    QString base = home;
    while (base.size() > 1 && base.endsWith(QLatin1Char('/'))) base.chop(1);
    if (path == base) return QStringLiteral("~");
    if (path.startsWith(base + QLatin1Char('/'))) return QStringLiteral("~") + path.mid(base.size());
    return path;
}

QString buttonName(OutputType::MouseButton button)
{
    const std::string_view name = OutputType::mouseButtonName(button);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString capitalised(const QString& text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

}  // namespace

QString fixed(double value, int decimals)
{
    char buffer[400];  // enough for the largest double written in full
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return QStringLiteral("?");
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

QString firstCharacters(const QString& text, int count)
{
    if (count <= 0) return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (finder.toNextBoundary() != -1) {
        if (++seen == count) return text.left(finder.position());
    }
    return text;
}

QString formatModifiers(std::uint64_t modifiers)
{
    QString out = QString::fromStdString(ModifierNames::joined(modifiers));
    if (modifiers & ModifierFlags::function) out += out.isEmpty() ? QStringLiteral("fn") : QStringLiteral("+fn");
    if (!out.isEmpty()) out += QLatin1Char(' ');
    return out;
}

QString mouseSummary(const MouseTrigger& trigger)
{
    if (trigger.buttonNumber == 1 && trigger.holdSeconds > 0)
        return QStringLiteral("Right-hold ") + fixed(trigger.holdSeconds, 1) + QLatin1Char('s');
    return QStringLiteral("Mouse btn ") + number(trigger.buttonNumber);
}

QString triggerSummary(const TriggerDescriptor& trigger)
{
    if (const auto* midi = trigger.midi()) return midiText(*midi);
    if (const auto* key = trigger.keyboard()) return keyText(*key);
    if (const auto* mouse = trigger.mouse()) return formatModifiers(mouse->modifiers) + mouseSummary(*mouse);
    return gestureText(*trigger.gesture());
}

QString cycleSummary(const CycleTriggerDefinition& definition)
{
    const QString arrow = definition.direction == CycleTriggerDefinition::CycleDirection::forward
                              ? QStringLiteral("→")
                              : QStringLiteral("←");
    const TriggerDescriptor& trigger = definition.trigger;
    QString rest;
    if (const auto* midi = trigger.midi()) rest = midiText(*midi);
    else if (const auto* key = trigger.keyboard()) rest = keyText(*key);
    else if (const auto* mouse = trigger.mouse())
        rest = formatModifiers(mouse->modifiers) + QStringLiteral("Mouse btn ") + number(mouse->buttonNumber);
    else rest = gestureText(*trigger.gesture());
    return arrow + QLatin1Char(' ') + rest;
}

QString outputSummary(const OutputType& output, const QString& homePath)
{
    using O = OutputType;
    return std::visit(
        [&](const auto& p) -> QString {
            using P = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<P, O::Key>) {
                return KeyNames::name(p.key.keyCode);
            } else if constexpr (std::is_same_v<P, O::TypeText>) {
                QString text = QString::fromStdString(p.text);
                text.replace(QLatin1Char('\n'), QStringLiteral("↵"));
                if (text.isEmpty()) return QStringLiteral("Type Text");
                return QStringLiteral("Type: ") + firstCharacters(text, 28);
            } else if constexpr (std::is_same_v<P, O::LaunchApp>) {
                if (p.appName.empty()) return QStringLiteral("Launch App");
                return QStringLiteral("Launch ") + QString::fromStdString(p.appName);
            } else if constexpr (std::is_same_v<P, O::OpenFinderPath>) {
                return QStringLiteral("Folder: ") + abbreviatedHome(QString::fromStdString(p.path), homePath);
            } else if constexpr (std::is_same_v<P, O::MouseClick>) {
                return QStringLiteral("Click ") + capitalised(buttonName(p.button));
            } else if constexpr (std::is_same_v<P, O::MouseClickAtPosition>) {
                return QStringLiteral("Click @(") + truncatedCoordinate(p.x) + QLatin1Char(',') +
                       truncatedCoordinate(p.y) + QStringLiteral(") ") + buttonName(p.button);
            } else if constexpr (std::is_same_v<P, O::MouseMoveToPosition>) {
                return QStringLiteral("Move to (") + truncatedCoordinate(p.x) + QLatin1Char(',') +
                       truncatedCoordinate(p.y) + QLatin1Char(')');
            } else if constexpr (std::is_same_v<P, O::MidiCC>) {
                return QStringLiteral("MIDI CC ") + number(p.ccNumber) + channelText(p.channel);
            } else if constexpr (std::is_same_v<P, O::MidiNoteOn>) {
                return QStringLiteral("Note On ") + number(p.note) + channelText(p.channel);
            } else if constexpr (std::is_same_v<P, O::MidiNoteOff>) {
                return QStringLiteral("Note Off ") + number(p.note) + channelText(p.channel);
            } else if constexpr (std::is_same_v<P, O::MidiScrollWheelToCC>) {
                return QStringLiteral("Scroll→CC ") + number(p.ccNumber) + channelText(p.channel);
            } else if constexpr (std::is_same_v<P, O::RotateGestureToCC>) {
                return QStringLiteral("Rotate→CC ") + number(p.ccNumber) + QLatin1Char(' ') +
                       (p.inverted ? QStringLiteral("(Inv)") : QString()) + channelText(p.channel);
            } else {
                const std::string_view mode = PetalPresentationModes::displayName(p.mode);
                return QStringLiteral("Show Petal · ") +
                       QString::fromUtf8(mode.data(), static_cast<qsizetype>(mode.size()));
            }
        },
        output.payload());
}

QString outputSummary(const OutputType& output) { return outputSummary(output, QDir::homePath()); }

QStringList rows(const NodeKind& kind, const QString& homePath)
{
    return std::visit(
        [&](const auto& d) -> QStringList {
            using D = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<D, TriggerDefinition>) {
                return {triggerSummary(d.trigger)};
            } else if constexpr (std::is_same_v<D, CycleTriggerDefinition>) {
                return {cycleSummary(d)};
            } else if constexpr (std::is_same_v<D, SequenceTriggerDefinition>) {
                return {triggerSummary(d.trigger), QStringLiteral("Iter ") + number(d.iterations) +
                                                       QStringLiteral(" • Delay ") + fixed(d.repeatDelay, 2) +
                                                       QLatin1Char('s')};
            } else if constexpr (std::is_same_v<D, ActionDefinition>) {
                return {outputSummary(d.output, homePath)};
            } else if constexpr (std::is_same_v<D, DelayDefinition>) {
                return {fixed(d.delaySeconds, 3) + QLatin1Char('s')};
            } else {
                return {};
            }
        },
        kind.definition());
}

QStringList rows(const NodeKind& kind) { return rows(kind, QDir::homePath()); }

}  // namespace vantrel::NodeCardSummary
