#pragma once

#include "Core/StartingApplications.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vantrel {

// The desktop's default applications as its mimeapps.list files name them,
// in the freedesktop order: $XDG_CONFIG_HOME, each of $XDG_CONFIG_DIRS,
// $XDG_DATA_HOME/applications, each of $XDG_DATA_DIRS/applications, each
// folder with the current desktops' "<desktop>-mimeapps.list" before its
// plain "mimeapps.list". The files are read as text; nothing is run.
class DefaultApplications {
public:
    static constexpr const char* webBrowserType = "x-scheme-handler/https";
    static constexpr const char* fileManagerType = "inode/directory";

    // Every file asked, in order, whether it exists or not.
    static QStringList listFiles();

    // The application id of the first installed application that the
    // "[Default Applications]" group of the first file naming one gives for
    // `mimeType`; none when no file names an installed one.
    static std::optional<QString> defaultFor(const QString& mimeType);

    // The default web browser and file manager with the names their desktop
    // entries give; empty where the desktop names none.
    static StartingApplications startingApplications();
};

}  // namespace vantrel
