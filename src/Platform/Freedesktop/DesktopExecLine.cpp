#include "Platform/Freedesktop/DesktopExecLine.h"

namespace vantrel {

namespace {

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool endsArgument(const QString& exec, qsizetype at)
{
    return at >= exec.size() || isSpace(exec[at]);
}

}  // namespace

std::optional<QStringList> DesktopExecLine::arguments(const DesktopEntry& entry)
{
    const QString& exec = entry.exec;
    QStringList arguments;
    QString current;
    bool started = false;  // an argument is open (also an empty quoted one)
    bool quoted = false;

    const auto finish = [&] {
        if (started) arguments << current;
        current.clear();
        started = false;
    };

    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size() && QStringLiteral("\"`$\\").contains(exec[i + 1])) {
                current += exec[++i];
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('%') && i + 1 < exec.size() && exec[i + 1] == QLatin1Char('%')) {
                current += c;
                ++i;
            } else {
                current += c;
            }
            continue;
        }
        if (isSpace(c)) {
            finish();
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            started = true;
        } else if (c == QLatin1Char('%') && i + 1 < exec.size()) {
            const QChar code = exec[++i];
            const bool alone = current.isEmpty() && !started && endsArgument(exec, i + 1);
            switch (code.unicode()) {
            case '%':
                current += code;
                started = true;
                break;
            case 'i':
                if (alone && !entry.icon.isEmpty()) arguments << QStringLiteral("--icon") << entry.icon;
                break;
            case 'c':
                current += entry.name;
                started = true;
                break;
            case 'k':
                current += entry.filePath;
                started = true;
                break;
            default:  // files, URLs and deprecated codes: nothing to pass
                break;
            }
        } else {
            current += c;
            started = true;
        }
    }
    if (quoted) return std::nullopt;
    finish();
    if (arguments.isEmpty() || arguments.front().isEmpty()) return std::nullopt;
    return arguments;
}

}  // namespace vantrel
