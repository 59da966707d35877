#pragma once

#include "Platform/Freedesktop/DesktopEntry.h"

#include <QStringList>

#include <optional>

namespace vantrel {

// Turns a desktop entry's Exec value into the argument list to start,
// following the Desktop Entry Specification's quoting rules, without any
// shell. No files or URLs are passed, so %f %F %u %U (and the deprecated
// codes) are dropped; %i, %c and %k become the icon, name and file; %% a %.
class DesktopExecLine {
public:
    // None when the value is empty or its quoting is broken.
    static std::optional<QStringList> arguments(const DesktopEntry& entry);
};

}  // namespace vantrel
