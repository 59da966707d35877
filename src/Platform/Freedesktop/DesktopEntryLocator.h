#pragma once

#include "Platform/Freedesktop/DesktopEntry.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace vantrel {

// Finds installed applications by desktop file id in the XDG application
// folders ($XDG_DATA_HOME/applications first, then each of $XDG_DATA_DIRS).
// Application ids are desktop file ids without ".desktop"; either form is
// accepted. An id is a name, never a path: one with "/" names nothing.
class DesktopEntryLocator {
public:
    static QStringList applicationFolders();
    // "org.gnome.Terminal.desktop" -> "org.gnome.Terminal".
    static QString applicationId(const QString& desktopFileId);

    // The installed application entry; none when missing, hidden, not an
    // application, or its TryExec program is not there.
    static std::optional<DesktopEntry> find(const QString& applicationId);
    // Every installed application entry with its id; the first folder wins.
    static std::vector<std::pair<QString, DesktopEntry>> all();

    static bool usable(const DesktopEntry& entry);
};

}  // namespace vantrel
