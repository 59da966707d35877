#include "Core/Storage/UserDefaults.h"

#include "Core/Storage/AppPaths.h"
#include "Core/Storage/AtomicFile.h"
#include "Core/Storage/IniSettingsText.h"
#include "Core/Storage/UnreadableFileCopy.h"

#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStringDecoder>
#include <QtDebug>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include <unistd.h>

namespace vantrel::UserDefaults {

namespace {

// What each open file last held as far as we know, in our own form, and why
// its last write failed. Keyed by the path QSettings gives its devices.
struct FileState {
    QByteArray held;
    std::optional<QString> writeFailure;
    QString lastReport;
    // Where a file that could not be read whole is kept before it is first
    // replaced; none when it was read whole or has been kept.
    std::optional<QString> unreadableCopy;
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

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Why the settings file at `path` cannot be read whole, so that rewriting it
// from what was read would lose settings; none for a file that reads whole
// and where there is none. Our files and Qt's are UTF-8 text whose lines all
// end, so a file that does not end a line was cut short.
std::optional<QString> unreadableContent(const QString& path)
{
    if (!QFileInfo::exists(path)) return std::nullopt;
    QString failure;
    const std::optional<QByteArray> bytes = AtomicFile::read(path, failure);
    if (!bytes) return failure;
    if (bytes->isEmpty()) return QStringLiteral("the file is empty");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(*bytes);  // decoded only once made a QString
    if (bytes->contains('\0') || utf8.hasError()) return QStringLiteral("the file is not text");
    if (!bytes->endsWith('\n') && !bytes->endsWith('\r'))
        return QStringLiteral("the file ends in the middle of a line, as a file cut short does");
    return std::nullopt;
}

// What the file at `path` holds: nothing where there is none; none when it
// cannot be read.
std::optional<QByteArray> heldBy(const QString& path)
{
    if (!AtomicFile::somethingIsAt(path)) return QByteArray();
    return AtomicFile::read(path);
}

// Keeps a file that could not be read whole before its first rewrite;
// returns why it could not be kept, and then nothing may replace it.
std::optional<QString> keepUnreadable(const QString& path)
{
    std::optional<QString> copy;
    {
        const QMutexLocker lock(&stateMutex);
        copy = states().value(path).unreadableCopy;
    }
    if (!copy) return std::nullopt;
    if (auto failure = UnreadableFileCopy::keep(path, *copy))
        return QStringLiteral("could not keep a copy of the unreadable %1, so it is not replaced: %2")
            .arg(QFileInfo(path).fileName(), *failure);
    {
        const QMutexLocker lock(&stateMutex);
        states()[path].unreadableCopy.reset();
    }
    qWarning().noquote() << QStringLiteral("ℹ️ Settings: Kept the unreadable settings file as %1").arg(*copy);
    return std::nullopt;
}

// A file that could not be read whole and may not be written either (mode
// 000, run by its owner) would refuse every save: QSettings replaces only a
// file it may open for writing. Once there are settings to save, it is kept
// (a second name for it needs no reading) and its name freed, so that the
// save makes a new file. Returns why it could not be kept; it then stays.
std::optional<QString> setAsideUnwritable(const QString& path)
{
    {
        const QMutexLocker lock(&stateMutex);
        if (!states().value(path).unreadableCopy) return std::nullopt;
    }
    QFile existing(path);
    if (!QFileInfo(path).isFile() || existing.open(QIODevice::ReadWrite)) return std::nullopt;
    if (auto notKept = keepUnreadable(path)) return notKept;
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        return QStringLiteral("could not replace the unreadable %1: %2").arg(QFileInfo(path).fileName(),
                                                                             systemReason(errno));
    return std::nullopt;
}

// QSettings tells only that a save failed when the system refused a step
// before the text is written: making the folder, opening the file, making
// the lock file or the temporary file that replaces it. Those steps are
// taken again here, replacing nothing, for the system's reason.
QString whyNotSaved(const QString& path)
{
    const QFileInfo info(path);
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(info.absolutePath()).toStdString(), error);
    if (error) return QString::fromLocal8Bit(error.message());
    if (info.exists()) {
        QFile existing(path);
        if (!existing.open(QIODevice::ReadWrite)) return existing.errorString();
    }
    QByteArray probe = QFile::encodeName(info.absoluteFilePath()) + ".XXXXXX";
    const int descriptor = ::mkstemp(probe.data());
    if (descriptor < 0) return systemReason(errno);
    // A few bytes, as the lock file holds: a full disk refuses them. A
    // write cut short is written on until the system says why it stopped.
    const QByteArrayView bytes("0\n");
    int writeError = 0;
    for (qsizetype written = 0; written < bytes.size() && writeError == 0;) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, static_cast<size_t>(bytes.size() - written));
        if (count > 0)
            written += count;
        else if (count == 0)
            break;  // no progress and no reason: nothing more to learn
        else if (errno != EINTR)
            writeError = errno;
    }
    ::close(descriptor);
    ::unlink(probe.constData());
    if (writeError != 0) return systemReason(writeError);
    return QStringLiteral("the file could not be replaced");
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
    // Nothing is replaced by a file that the next start would refuse to
    // read, nor before a file that could not be read whole is kept.
    if (auto tooLarge = AtomicFile::tooLargeToWrite(file->fileName(), bytes.size())) return failed(*tooLarge);
    if (auto notKept = keepUnreadable(file->fileName())) return failed(*notKept);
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
        if (inMemory_) {
            sync();
            return;
        }
        if (wantedText() != heldText()) {
            if (auto notKept = setAsideUnwritable(fileName())) {
                const QMutexLocker lock(&stateMutex);
                states()[fileName()].writeFailure = *notKept;
            }
        }
        sync();
        const QByteArray wanted = wantedText();

        const QMutexLocker lock(&stateMutex);
        FileState& state = states()[fileName()];
        // QSettings takes a file that is gone or empty as no settings
        // without our reader learning of it: the file then tells.
        if (state.held != wanted && !state.writeFailure && heldBy(fileName()) == wanted) state.held = wanted;
        if (state.held == wanted) {
            state.lastReport.clear();
            return;
        }
        const QString reason = state.writeFailure ? *state.writeFailure : whyNotSaved(fileName());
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
    // The settings as the file should hold them.
    QByteArray wantedText() const
    {
        QSettings::SettingsMap current;
        for (const QString& key : allKeys()) current.insert(key, value(key));
        return IniSettingsText::write(current);
    }
    QByteArray heldText() const
    {
        const QMutexLocker lock(&stateMutex);
        return states().value(fileName()).held;
    }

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
    if (problem) {
        qWarning().noquote() << QStringLiteral("⚠️ Settings: %1: the settings are neither read nor saved, and the "
                                               "defaults are used")
                                    .arg(*problem);
    } else if (auto unreadable = unreadableContent(path)) {
        const QString copy = UnreadableFileCopy::pathFor(path, QDateTime::currentDateTime());
        {
            const QMutexLocker lock(&stateMutex);
            states()[QFileInfo(path).absoluteFilePath()].unreadableCopy = copy;
        }
        qWarning().noquote() << QStringLiteral("⚠️ Settings: Could not read %1: %2; it is kept as %3 before the "
                                               "settings are next saved")
                                    .arg(path, *unreadable, QFileInfo(copy).fileName());
    }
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
