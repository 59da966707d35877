#include "Core/Storage/UserDefaults.h"

#include "Core/Storage/AppPaths.h"
#include "Core/Storage/AtomicFile.h"
#include "Core/Storage/IniSettingsText.h"

#include <QEvent>
#include <QFileDevice>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QtDebug>

#include <optional>

namespace vantrel::UserDefaults {

namespace {

// What each open file last held as far as we know, in our own form, and why
// its last write failed. Keyed by the path QSettings gives its devices.
struct FileState {
    QByteArray held;
    std::optional<QString> writeFailure;
    QString lastReport;
};

QMutex stateMutex;

QHash<QString, FileState>& states()
{
    static QHash<QString, FileState> map;
    return map;
}

QString pathOf(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file ? file->fileName() : QString();
}

bool readText(QIODevice& device, QSettings::SettingsMap& settings)
{
    settings = IniSettingsText::read(device.readAll());
    const QMutexLocker lock(&stateMutex);
    states()[pathOf(device)].held = IniSettingsText::write(settings);
    return true;
}

bool writeText(QIODevice& device, const QSettings::SettingsMap& settings)
{
    auto* file = qobject_cast<QFileDevice*>(&device);
    // The settings of a path that is not a file live in memory only.
    if (!file || file->fileName().isEmpty()) return false;
    const QByteArray bytes = IniSettingsText::write(settings);
    const auto failed = [&](QString reason) {
        const QMutexLocker lock(&stateMutex);
        states()[file->fileName()].writeFailure = std::move(reason);
        return false;
    };
    // Nothing is replaced by a file that the next start would refuse to read.
    if (auto tooLarge = AtomicFile::tooLargeToWrite(file->fileName(), bytes.size())) return failed(*tooLarge);
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file->write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) return failed(file->errorString());
        written += count;
    }
    // QSettings commits without looking at the last flush, so it is done
    // and checked here. A flush that got part of the bytes out fails with no
    // reason of its own; the next one meets the system's reason.
    if (!file->flush() && !file->flush()) return failed(file->errorString());
    const QMutexLocker lock(&stateMutex);
    FileState& state = states()[file->fileName()];
    state.held = bytes;
    state.writeFailure.reset();
    return true;
}

QSettings::Format settingsFormat()
{
    // Keys compare as in Qt's own INI files.
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("conf"), readText, writeText, Qt::CaseInsensitive);
    return registered;
}

// QSettings keeps the first error it met for good, so whether a save worked
// is told by the file: it holds what the settings hold, or the save failed
// (also where no write was even tried: the lock or the temporary file could
// not be made).
class CheckedSettings final : public QSettings {
public:
    CheckedSettings(const QString& path, bool inMemory)
        : QSettings(inMemory ? QString() : path, settingsFormat()), path_(path), inMemory_(inMemory)
    {
    }
    ~CheckedSettings() override { saveAndCheck(); }

    void saveAndCheck()
    {
        sync();
        if (inMemory_) return;
        QSettings::SettingsMap current;
        for (const QString& key : allKeys()) current.insert(key, value(key));
        const QByteArray wanted = IniSettingsText::write(current);

        const QMutexLocker lock(&stateMutex);
        FileState& state = states()[fileName()];
        if (state.held == wanted) {
            state.lastReport.clear();
            return;
        }
        const QString reason = state.writeFailure.value_or(QStringLiteral("the file could not be replaced"));
        const QString report = QStringLiteral("❌ Settings: failed to save %1: %2; it keeps the settings saved before")
                                   .arg(path_, reason);
        if (report == state.lastReport) return;
        state.lastReport = report;
        qWarning().noquote() << report;
    }

protected:
    bool event(QEvent* event) override
    {
        // The save QSettings makes itself shortly after a change.
        if (event->type() == QEvent::UpdateRequest) {
            saveAndCheck();
            return true;
        }
        return QSettings::event(event);
    }

private:
    QString path_;
    bool inMemory_;
};

}  // namespace

std::unique_ptr<QSettings> open(const QString& path)
{
    // Made first, so that it outlives settings kept in a static, which are
    // saved when the program ends.
    states();

    // A pipe would block the first read for ever; a folder or device is not
    // ours to replace with a file; a huge file would be read whole.
    auto problem = AtomicFile::notARegularFile(path);
    if (!problem) problem = AtomicFile::tooLargeToRead(path);
    if (problem)
        qWarning().noquote() << QStringLiteral("⚠️ Settings: %1: the settings are neither read nor saved, and the "
                                               "defaults are used")
                                    .arg(*problem);
    return std::make_unique<CheckedSettings>(path, problem.has_value());
}

QSettings& shared()
{
    static const std::unique_ptr<QSettings> settings = open(AppPaths::userDefaultsFile());
    return *settings;
}

void save(QSettings& settings)
{
    if (auto* checked = dynamic_cast<CheckedSettings*>(&settings))
        checked->saveAndCheck();
    else
        settings.sync();
}

}  // namespace vantrel::UserDefaults
