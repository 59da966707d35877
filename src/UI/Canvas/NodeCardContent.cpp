#include "UI/Canvas/NodeCardContent.h"

namespace vantrel::NodeCardContent {

namespace {

// Written as code points so that the emoji variation selector is not lost.
const QString piano = QString::fromUcs4(U"\U0001F3B9");
const QString keyboard = QString::fromUcs4(U"\u2328\uFE0F");
const QString mouse = QString::fromUcs4(U"\U0001F5B1");
const QString cycle = QString::fromUcs4(U"\U0001F504");
const QString play = QString::fromUcs4(U"\u25B6\uFE0F");
const QString package = QString::fromUcs4(U"\U0001F4E6");
const QString folder = QString::fromUcs4(U"\U0001F4C1");
const QString knobs = QString::fromUcs4(U"\U0001F39B");
const QString blossom = QString::fromUcs4(U"\U0001F338");
const QString stopwatch = QString::fromUcs4(U"\u23F1");

QString triggerIcon(const TriggerDescriptor& trigger)
{
    switch (trigger.type()) {
    case TriggerDescriptor::Type::midi: return piano;
    case TriggerDescriptor::Type::keyboard: return keyboard;
    case TriggerDescriptor::Type::mouse:
    case TriggerDescriptor::Type::gesture: return mouse;
    }
    return mouse;
}

QString actionIcon(const OutputType& output)
{
    using C = OutputType::Case;
    switch (output.kind()) {
    case C::key: return keyboard;
    case C::typeText: return keyboard;
    case C::launchApp: return package;
    case C::openFinderPath: return folder;
    case C::mouseClick:
    case C::mouseClickAtPosition:
    case C::mouseMoveToPosition: return mouse;
    case C::midiCC:
    case C::midiNoteOn:
    case C::midiNoteOff:
    case C::midiScrollWheelToCC:
    case C::rotateGestureToCC: return knobs;
    case C::showPetal: return blossom;
    }
    return keyboard;
}

}  // namespace

QString icon(const NodeKind& kind)
{
    if (const auto* d = kind.get<TriggerDefinition>()) return triggerIcon(d->trigger);
    if (const auto* d = kind.get<ActionDefinition>()) return actionIcon(d->output);
    switch (kind.type()) {
    case NodeKind::Type::cycleTrigger: return cycle;
    case NodeKind::Type::sequenceTrigger: return play;
    case NodeKind::Type::delay: return stopwatch;
    default: return {};
    }
}

QString pill(const NodeKind& kind)
{
    switch (kind.type()) {
    case NodeKind::Type::trigger: return QStringLiteral("TRIGGER");
    case NodeKind::Type::cycleTrigger: return QStringLiteral("CYCLE");
    case NodeKind::Type::sequenceTrigger: return QStringLiteral("SEQUENCE");
    case NodeKind::Type::action: return QStringLiteral("ACTION");
    case NodeKind::Type::delay: return QStringLiteral("DELAY");
    case NodeKind::Type::label: return {};
    }
    return {};
}

bool hasInputPort(NodeKind::Type type) { return type == NodeKind::Type::action || type == NodeKind::Type::delay; }

bool hasOutputPort(NodeKind::Type type) { return type != NodeKind::Type::label; }

}  // namespace vantrel::NodeCardContent
