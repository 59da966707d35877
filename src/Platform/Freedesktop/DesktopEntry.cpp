#include "Platform/Freedesktop/DesktopEntry.h"

#include <QFile>
#include <QTextStream>

namespace vantrel {

QString DesktopEntry::unescape(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default:  // not a string escape: kept for the Exec quoting rules
            out += c;
            out += next;
        }
    }
    return out;
}

std::optional<DesktopEntry> DesktopEntry::read(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    QTextStream stream(&file);
    DesktopEntry entry;
    entry.filePath = filePath;
    bool inGroup = false;
    bool sawGroup = false;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            sawGroup = sawGroup || inGroup;
            continue;
        }
        if (!inGroup) continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) continue;
        const QString key = line.left(equals).trimmed();
        const QString value = unescape(line.mid(equals + 1).trimmed());
        if (key == QLatin1String("Type")) entry.type = value;
        else if (key == QLatin1String("Name")) entry.name = value;
        else if (key == QLatin1String("Exec")) entry.exec = value;
        else if (key == QLatin1String("TryExec")) entry.tryExec = value;
        else if (key == QLatin1String("Path")) entry.path = value;
        else if (key == QLatin1String("Icon")) entry.icon = value;
        else if (key == QLatin1String("StartupWMClass")) entry.startupWmClass = value;
        else if (key == QLatin1String("Hidden")) entry.hidden = value == QLatin1String("true");
        else if (key == QLatin1String("Terminal")) entry.terminal = value == QLatin1String("true");
    }
    if (!sawGroup) return std::nullopt;
    return entry;
}

}  // namespace vantrel
