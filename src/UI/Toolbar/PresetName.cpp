#include "UI/Toolbar/PresetName.h"

namespace vantrel::PresetName {

QString trimmed(const QString& typed) { return typed.trimmed(); }

std::optional<QString> refusal(const QString& name)
{
    if (name.isEmpty()) return QStringLiteral("A preset needs a name.");
    // "." and ".." name folders; any leading dot hides the file from the list.
    if (name.startsWith(QLatin1Char('.'))) return QStringLiteral("A preset name cannot start with \".\".");
    if (name.contains(QLatin1Char('/'))) return QStringLiteral("A preset name cannot contain \"/\".");
    if (name.contains(QChar(0))) return QStringLiteral("A preset name cannot contain a NUL character.");
    return std::nullopt;
}

}  // namespace vantrel::PresetName
