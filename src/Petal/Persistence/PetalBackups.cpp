#include "Petal/Persistence/PetalBackups.h"

#include "Core/Storage/UniqueFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace vantrel::PetalBackups {

namespace {

const QString changedElsewhereSuffix = QStringLiteral("-changed-elsewhere");

QString stampOf(const QDateTime& time)
{
    return QLocale::c().toString(time.toUTC(), QStringLiteral("yyyy-MM-dd'T'HH-mm-ss'Z'"));
}

// The names of the rolling copies of `file`: its own name, the time, and
// the counter of a later copy within the same second.
QRegularExpression rollingNames(const QString& file)
{
    return QRegularExpression(QStringLiteral("^%1-(\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\dZ)(?:-(\\d{1,9}))?\\.json$")
                                  .arg(QRegularExpression::escape(QFileInfo(file).completeBaseName())));
}

struct Rolling {
    QString stamp;
    int counter;
    QString path;
};

std::vector<Rolling> rollingCopies(const QString& folder, const QString& file)
{
    const QRegularExpression names = rollingNames(file);
    std::vector<Rolling> copies;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = names.match(entry.fileName());
        if (match.hasMatch()) copies.push_back({match.captured(1), match.captured(2).toInt(), entry.absoluteFilePath()});
    }
    return copies;
}

}  // namespace

QString pathFor(const QString& folder, const QString& file, const QDateTime& time, Copy copy)
{
    const QString stamp = stampOf(time);
    const QString stem = QFileInfo(file).completeBaseName() + QLatin1Char('-') + stamp;
    if (copy == Copy::changedElsewhere)
        return UniqueFileName::inFolder(folder, stem + changedElsewhereSuffix, QStringLiteral(".json"));
    // A later copy within the same second counts on from the highest
    // counter, never back into a name that pruning freed: names keep order.
    int highest = -1;
    for (const Rolling& made : rollingCopies(folder, file))
        if (made.stamp == stamp) highest = std::max(highest, made.counter);
    const QString name = highest < 0 ? stem : QStringLiteral("%1-%2").arg(stem).arg(highest + 1);
    return UniqueFileName::inFolder(folder, name, QStringLiteral(".json"));
}

void prune(const QString& folder, const QString& file, const QString& justMade)
{
    std::vector<Rolling> copies = rollingCopies(folder, file);
    const QString kept = QFileInfo(justMade).absoluteFilePath();
    std::erase_if(copies, [&kept](const Rolling& copy) { return copy.path == kept; });
    const std::size_t others = keptPerPetal - 1;  // beside the copy just made
    if (copies.size() <= others) return;
    std::sort(copies.begin(), copies.end(), [](const Rolling& a, const Rolling& b) {
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.counter > b.counter;
    });
    for (std::size_t i = others; i < copies.size(); ++i) QFile::remove(copies[i].path);
}

}  // namespace vantrel::PetalBackups
