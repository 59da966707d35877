#pragma once

#include "Core/NodeKind.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace vantrel {

// The small texts under a node card's header that say what the node listens
// for or what it does. Built from the definition at every draw; nothing is
// stored. Numbers never depend on the user's locale: decimal digits, no
// grouping, a point before the decimals.
namespace NodeCardSummary {

// The names of the set flags joined by "+" in the order Ctrl, Shift, Alt,
// Super, fn ("Ctrl+Shift "), then one space; empty when none of the five is
// set. Other bits are ignored.
QString formatModifiers(std::uint64_t modifiers);

// "Right-hold 1.5s" for button 1 with a hold time, else "Mouse btn N".
QString mouseSummary(const MouseTrigger& trigger);

// The one row of a trigger (shared by trigger and sequence-trigger cards). A
// key is named as the current keyboard layout names it, after its held
// modifiers ("Ctrl+Shift+J"); the function flag that F1-F20, the arrows and
// the navigation keys carry by themselves is not named again.
QString triggerSummary(const TriggerDescriptor& trigger);

// The one row of a cycle trigger: a direction arrow and the trigger; its
// mouse row never shows a hold time.
QString cycleSummary(const CycleTriggerDefinition& definition);

// The one-line text of an action. `homePath` is the user's home folder,
// shown as "~" at the start of a folder path. A key action shows the key's
// name alone.
QString outputSummary(const OutputType& output, const QString& homePath);
QString outputSummary(const OutputType& output);  // with the real home folder

// The summary rows of a node card: one row for most kinds, two for a
// sequence trigger, none for a label.
QStringList rows(const NodeKind& kind, const QString& homePath);
QStringList rows(const NodeKind& kind);

// `value` with exactly `decimals` decimals, rounded as printf does, in any
// locale.
QString fixed(double value, int decimals);

// The first `count` characters of `text` as the user sees them: a letter
// with its combining marks, or an emoji sequence, counts once.
QString firstCharacters(const QString& text, int count);

}  // namespace NodeCardSummary

}  // namespace vantrel
