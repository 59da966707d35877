#pragma once

#include "Platform/Freedesktop/DesktopEntry.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace vantrel {

// The installed application entries, read once and read again only when an
// application folder changes, so naming windows stays cheap when it is
// asked for on every input.
class DesktopEntryIndex {
public:
    const std::vector<std::pair<QString, DesktopEntry>>& entries();
    std::optional<DesktopEntry> entry(const QString& applicationId);

    // The id of the application a window belongs to: its GTK application
    // id when installed, else an entry whose StartupWMClass matches its
    // WM_CLASS, else one whose id (or the id's last dotted part) does; none
    // when nothing matches.
    std::optional<QString> idForWindow(const QString& gtkApplicationId, const QString& instanceName,
                                       const QString& className);

private:
    std::vector<std::pair<QString, QDateTime>> stamps() const;

    std::vector<std::pair<QString, QDateTime>> stamps_;
    std::vector<std::pair<QString, DesktopEntry>> entries_;
    bool loaded_ = false;
};

}  // namespace vantrel
