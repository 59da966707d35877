#include "Petal/Persistence/PetalStyleManager.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Core/Storage/AppPaths.h"
#include "Core/Storage/AtomicFile.h"
#include "Core/Storage/UnreadableFileCopy.h"
#include "Petal/Models/PetalAppearance.h"
#include "Platform/ConsoleLog.h"
#include "UI/Theme/ThemeManager.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <new>
#include <set>

namespace vantrel {

namespace {

const QString currentFileName = QStringLiteral("current.json");

// The style in the file, or none; `failure` then says why.
std::optional<PetalFlowerStyle> readStyle(const QString& path, QString& failure)
{
    const std::optional<QByteArray> bytes = AtomicFile::read(path, failure);
    if (!bytes) return std::nullopt;
    try {
        return json::decodeDocument<PetalFlowerStyle>(std::string_view(bytes->constData(), bytes->size()));
    } catch (const json::DecodeError& error) {
        failure = QStringLiteral("it is not a flower style (%1)").arg(error.what());
    } catch (const std::bad_alloc&) {
        failure = QStringLiteral("there is not enough memory to read it");
    }
    return std::nullopt;
}

}  // namespace

PetalStyleManager& PetalStyleManager::shared()
{
    static PetalStyleManager manager(AppPaths::supportSubdirectory(QStringLiteral("PetalStyles")),
                                     ThemeManager::shared());
    return manager;
}

PetalStyleManager::PetalStyleManager(const QString& stylesDirectory, ThemeManager& themes, QObject* parent)
    : QObject(parent), directory_(stylesDirectory)
{
    QDir().mkpath(directory_);
    QString failure;
    if (auto stored = readStyle(currentFilePath(), failure)) {
        current_ = std::move(*stored);
    } else if (AtomicFile::somethingIsAt(currentFilePath())) {
        // Said once; the file is kept beside itself before the first write.
        unreadableCurrentCopy_ = UnreadableFileCopy::pathFor(currentFilePath(), QDateTime::currentDateTime());
        ConsoleLog::write("⚠️ PetalStyleManager: Could not read " + currentFilePath().toStdString() + ": "
                          + failure.toStdString() + "; the default flower style is used");
    }
    readStoredStyles();
    // Delivers the current theme at once, then every later one while this
    // manager lives.
    themes.observeCurrentTheme(this, [this](const ThemeConfig& theme) { syncFromVantrelTheme(theme); });
}

QString PetalStyleManager::currentFilePath() const
{
    return QDir(directory_).filePath(currentFileName);
}

void PetalStyleManager::setCurrent(const PetalFlowerStyle& style)
{
    current_ = style;
    emit currentChanged(current_);
}

void PetalStyleManager::setStoredStyles(const QList<PetalFlowerStyle>& styles)
{
    storedStyles_ = styles;
    emit storedStylesChanged();
}

void PetalStyleManager::readStoredStyles()
{
    QDir().mkpath(directory_);
    QList<PetalFlowerStyle> found;
    const QFileInfoList entries =
        QDir(directory_).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() == currentFileName || entry.suffix() != QLatin1String("json")) continue;
        QString ignored;
        if (auto style = readStyle(entry.absoluteFilePath(), ignored)) found.append(std::move(*style));
    }
    setStoredStyles(found);
}

PetalFlowerStyle PetalStyleManager::style(std::optional<std::string_view> name) const
{
    if (!name || name->empty()) return current_;
    for (const PetalFlowerStyle& builtin : PetalFlowerStyle::builtins())
        if (builtin.name == *name) return builtin;
    for (const PetalFlowerStyle& stored : storedStyles_)
        if (stored.name == *name) return stored;
    return current_;
}

QList<PetalFlowerStyle> PetalStyleManager::listAvailable() const
{
    QList<PetalFlowerStyle> available;
    std::set<std::string> seen;
    for (const PetalFlowerStyle& builtin : PetalFlowerStyle::builtins())
        if (seen.insert(builtin.name).second) available.append(builtin);
    for (const PetalFlowerStyle& stored : storedStyles_)
        if (seen.insert(stored.name).second) available.append(stored);
    return available;
}

PetalFlowerStyle PetalStyleManager::resolved(const PetalAppearance& appearance) const
{
    return PetalFlowerStyle::resolved(appearance, style(appearance.styleName));
}

void PetalStyleManager::apply(const PetalFlowerStyle& style)
{
    setCurrent(style);
    writeCurrent();
}

void PetalStyleManager::syncFromVantrelTheme(const ThemeConfig& theme)
{
    const std::string target = styleName(theme.name);
    const std::string& name = current_.name;
    if (name != PetalFlowerStyle::spotlightGlass().name && name != PetalFlowerStyle::appleDark().name
        && name != target)
        return;
    setCurrent(style(target));
    writeCurrent();
}

std::string PetalStyleManager::styleName(std::string_view themeName)
{
    if (themeName == "Apple Dark" || themeName == "Default Dark") return PetalFlowerStyle::spotlightGlass().name;
    const QString lowered = QString::fromUtf8(themeName.data(), static_cast<qsizetype>(themeName.size())).toLower();
    if (lowered.contains(QLatin1String("dark"))) return PetalFlowerStyle::appleDark().name;
    return PetalFlowerStyle::spotlightGlass().name;
}

void PetalStyleManager::writeCurrent()
{
    std::string encoded;
    try {
        encoded = json::writeDocument(current_, {.pretty = true, .sortKeys = true});
    } catch (const json::EncodeError&) {
        return;
    }
    QDir().mkpath(directory_);
    // A file the user locked is not replaced, so it needs no copy: the
    // write says why it stays.
    if (unreadableCurrentCopy_ && !AtomicFile::notARegularFile(currentFilePath())
        && !AtomicFile::lockedAgainstWriting(currentFilePath())) {
        QString copy = *unreadableCurrentCopy_;
        if (auto failure = UnreadableFileCopy::keep(currentFilePath(), copy)) {
            ConsoleLog::write("⚠️ PetalStyleManager: Could not keep a copy of the unreadable " + currentFilePath().toStdString()
                              + ", so it is not replaced: " + failure->toStdString());
            return;
        }
        unreadableCurrentCopy_.reset();
        ConsoleLog::write("ℹ️ PetalStyleManager: Kept the unreadable flower style as " + copy.toStdString());
    }
    if (auto failure = AtomicFile::write(currentFilePath(), encoded))
        ConsoleLog::write("⚠️ PetalStyleManager: Could not save the current flower style: " + failure->toStdString());
}

}  // namespace vantrel
