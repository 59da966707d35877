#include "UI/Theme/ThemeManager.h"

#include "Core/Storage/AppPaths.h"
#include "Core/Storage/AtomicFile.h"
#include "Core/Storage/UnreadableFileCopy.h"
#include "Platform/ConsoleLog.h"
#include "UI/Theme/ThemeFile.h"

#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vantrel {

namespace {

const QString currentThemeFileName = QStringLiteral("current.json");

}  // namespace

ThemeManager& ThemeManager::shared()
{
    static ThemeManager manager(AppPaths::supportSubdirectory(QStringLiteral("Themes")));
    return manager;
}

ThemeManager::ThemeManager(const QString& themesDirectory, QObject* parent)
    : QObject(parent), themesDirectory_(themesDirectory), currentTheme_(ThemeConfig::defaultTheme())
{
    // A folder that cannot be made shows up as failed reads and writes later.
    QDir().mkpath(themesDirectory_);
    QString failure;
    if (auto stored = ThemeFile::read(currentThemePath(), failure)) {
        currentTheme_ = *stored;
    } else if (AtomicFile::somethingIsAt(currentThemePath())) {
        // Said once; the file is kept beside itself before the first save.
        unreadableCurrentCopy_ = UnreadableFileCopy::pathFor(currentThemePath(), QDateTime::currentDateTime());
        ConsoleLog::write("⚠️ Themes: Could not read " + currentThemePath().toStdString() + ": " + failure.toStdString()
                          + "; the default theme is used");
    }
    refreshStoredThemes();
}

void ThemeManager::setCurrentTheme(const ThemeConfig& theme)
{
    currentTheme_ = theme;
    emit currentThemeChanged(currentTheme_);
}

QMetaObject::Connection ThemeManager::observeCurrentTheme(QObject* context,
                                                          std::function<void(const ThemeConfig&)> receiver)
{
    receiver(currentTheme_);
    return connect(this, &ThemeManager::currentThemeChanged, context, std::move(receiver));
}

QList<QUrl> ThemeManager::listAvailableThemes() const
{
    QList<QUrl> urls;
    urls.reserve(storedThemes_.size());
    for (const auto& stored : storedThemes_) urls.append(stored.url);
    return urls;
}

bool ThemeManager::applyTheme(const ThemeConfig& theme)
{
    setCurrentTheme(theme);
    return saveTheme();
}

bool ThemeManager::saveTheme()
{
    // A file the user locked is not replaced, so it needs no copy: the
    // write says why it stays.
    if (unreadableCurrentCopy_ && !AtomicFile::notARegularFile(currentThemePath())
        && !AtomicFile::lockedAgainstWriting(currentThemePath())) {
        QString copy = *unreadableCurrentCopy_;
        if (auto failure = UnreadableFileCopy::keep(currentThemePath(), copy)) {
            ConsoleLog::write("⚠️ Themes: Could not keep a copy of the unreadable " + currentThemePath().toStdString()
                              + ", so it is not replaced: " + failure->toStdString());
            return saveFailed(QStringLiteral("could not keep a copy of the unreadable current.json, so it is not "
                                             "replaced: %1")
                                  .arg(*failure));
        }
        unreadableCurrentCopy_.reset();
        ConsoleLog::write("ℹ️ Themes: Kept the unreadable theme as " + copy.toStdString());
    }
    QString failure;
    if (!ThemeFile::write(currentTheme_, currentThemePath(), failure)) return saveFailed(failure);
    if (saveFailure_) {
        saveFailure_.reset();
        emit saveFailureChanged();
    }
    return true;
}

bool ThemeManager::saveFailed(const QString& reason)
{
    saveFailure_ = reason;
    emit saveFailureChanged();
    return false;
}

bool ThemeManager::loadTheme(const QUrl& file)
{
    const auto theme = ThemeFile::read(file.toLocalFile());
    if (!theme) return false;
    setCurrentTheme(*theme);
    saveTheme();
    refreshStoredThemes();
    return true;
}

bool ThemeManager::exportTheme(const QUrl& file, QString* failure) const
{
    QString reason;
    const bool written = ThemeFile::write(currentTheme_, file.toLocalFile(), reason);
    if (!written && failure) *failure = reason;
    return written;
}

void ThemeManager::refreshStoredThemes()
{
    QList<StoredTheme> found;
    const QDir folder(themesDirectory_);
    if (folder.exists()) {
        // Listed by file name so that themes of the same name keep a stable
        // order from one listing to the next.
        const QFileInfoList entries = folder.entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& entry : entries) {
            if (entry.suffix().toLower() != QStringLiteral("json")) continue;
            if (entry.fileName().toLower() == currentThemeFileName) continue;
            if (auto theme = ThemeFile::read(entry.filePath()))
                found.append(StoredTheme{QUrl::fromLocalFile(entry.absoluteFilePath()), *theme});
        }
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(found.begin(), found.end(), [&collator](const StoredTheme& a, const StoredTheme& b) {
            return collator.compare(QString::fromStdString(a.theme.name), QString::fromStdString(b.theme.name)) < 0;
        });
    }
    storedThemes_ = std::move(found);
    emit storedThemesChanged();
}

bool ThemeManager::loadTheme()
{
    const auto theme = ThemeFile::read(currentThemePath());
    if (!theme) return false;
    setCurrentTheme(*theme);
    return true;
}

QString ThemeManager::currentThemePath() const { return QDir(themesDirectory_).filePath(currentThemeFileName); }

}  // namespace vantrel
