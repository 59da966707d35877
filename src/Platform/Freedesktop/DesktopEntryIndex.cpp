#include "Platform/Freedesktop/DesktopEntryIndex.h"

#include "Platform/Freedesktop/DesktopEntryLocator.h"

#include <QFileInfo>

namespace vantrel {

std::vector<std::pair<QString, QDateTime>> DesktopEntryIndex::stamps() const
{
    std::vector<std::pair<QString, QDateTime>> out;
    for (const QString& folder : DesktopEntryLocator::applicationFolders())
        out.emplace_back(folder, QFileInfo(folder).lastModified());
    return out;
}

const std::vector<std::pair<QString, DesktopEntry>>& DesktopEntryIndex::entries()
{
    auto current = stamps();
    if (!loaded_ || current != stamps_) {
        entries_ = DesktopEntryLocator::all();
        stamps_ = std::move(current);
        loaded_ = true;
    }
    return entries_;
}

std::optional<DesktopEntry> DesktopEntryIndex::entry(const QString& applicationId)
{
    const QString id = DesktopEntryLocator::applicationId(applicationId);
    for (const auto& [candidate, entry] : entries())
        if (candidate == id) return entry;
    return std::nullopt;
}

std::optional<QString> DesktopEntryIndex::idForWindow(const QString& gtkApplicationId, const QString& instanceName,
                                                      const QString& className)
{
    if (!gtkApplicationId.isEmpty() && entry(gtkApplicationId)) return DesktopEntryLocator::applicationId(gtkApplicationId);
    for (const auto& [id, entry] : entries())
        if (!entry.startupWmClass.isEmpty() &&
            (entry.startupWmClass == className || entry.startupWmClass == instanceName))
            return id;
    for (const auto& [id, entry] : entries()) {
        const QString lastPart = id.section(QLatin1Char('.'), -1);
        for (const QString& name : {className, instanceName})
            if (!name.isEmpty() &&
                (id.compare(name, Qt::CaseInsensitive) == 0 || lastPart.compare(name, Qt::CaseInsensitive) == 0))
                return id;
    }
    return std::nullopt;
}

}  // namespace vantrel
