#pragma once

#include <QString>

#include <optional>

namespace vantrel {

// A preset's name is the name of its file in the presets folder, without
// ".json". It must stay one plain file name inside that folder: a name that
// would climb out of it, reach into a subfolder or hide the file is refused.
namespace PresetName {

// The name as typed, without whitespace or line breaks at either end.
QString trimmed(const QString& typed);

// Why the (trimmed) name cannot name a preset, in one line for the person
// who typed it; none when it can.
std::optional<QString> refusal(const QString& name);

}  // namespace PresetName

}  // namespace vantrel
