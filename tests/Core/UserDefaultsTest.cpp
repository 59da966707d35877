#include "Core/Storage/IniSettingsText.h"
#include "Core/Storage/UserDefaults.h"
#include "Support/FileSizeLimit.h"
#include "Support/LogCapture.h"
#include "Support/PermissionBitsEnforced.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/stat.h>

using namespace vantrel;
using test::LogCapture;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// --- The file's text against Qt's own INI files ----------------------------------

// Settings that exercise the form: sections, escaped keys, quoting and
// escapes, lists, bytes and typed values.
QSettings::SettingsMap sampleSettings()
{
    QByteArray allBytes;
    for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
    return {
        {"VantrelInitialSetupComplete", true},
        {"count", 42},
        {"ratio", 0.1},
        {"Vantrel.lastLoadedFlowPath", QString::fromUtf8("/home/Zoë/Presets/a, b; c=d \"q\" \\x.json")},
        {"plain", "hello"},
        {"spaced", "  padded  "},
        {"empty", ""},
        {"lines", "one\ntwo\r\tthree\x01\x7f"},
        {"at", "@not a type"},
        {"nul", QString::fromLatin1("a\0b", 3)},
        {"digits after escape", QString("\x01" "0f9")},
        {"emoji", QString::fromUtf8("👍🏽 ünïcödé")},
        {"nodeDefaults/action", QByteArray(R"({"name":"A, \"b\"","kind":{"output":1}})")},
        {"nodeDefaults/bytes", allBytes},
        {"list", QStringList{"a", "b, c", " d ", "@e"}},
        {"empty list", QStringList{}},
        {"one item list", QStringList{"solo"}},
        {"variants", QVariantList{1, "two", QByteArray("3")}},
        {"geometry/rect", QRect(1, -2, 30, 40)},
        {"geometry/size", QSize(640, 480)},
        {"geometry/point", QPoint(-5, 7)},
        {"when", QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15), Qt::UTC)},
        {"map", QVariantMap{{"k", 1}, {"l", "v"}}},
        {"deep/er/key with spaces", "x"},
        {"General/inner", "in a group named General"},
        {QString::fromUtf8("ključ%/ü"), "odd key"},
    };
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What Qt's INI reader makes of the file at `path`. Read from a copy under a
// name of its own: Qt keeps what a process wrote to a path and would answer
// from that instead of reading the file.
QSettings::SettingsMap readWithQt(const QString& path)
{
    static int copies = 0;
    const QString copy = QFileInfo(path).dir().filePath(QStringLiteral("qt-read-%1.conf").arg(++copies));
    QFile::remove(copy);
    if (!QFile::copy(path, copy)) return {};
    QSettings ini(copy, QSettings::IniFormat);
    QSettings::SettingsMap read;
    for (const QString& key : ini.allKeys()) read.insert(key, ini.value(key));
    return read;
}

std::string shown(const QVariant& value)
{
    QString text;
    QDebug(&text) << value;
    return text.toStdString();
}

void expectSameSettings(const QSettings::SettingsMap& actual, const QSettings::SettingsMap& expected)
{
    EXPECT_EQ(actual.keys(), expected.keys());
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        const QVariant found = actual.value(it.key());
        if (found != it.value())
            ADD_FAILURE() << it.key().toStdString() << ": " << shown(found) << " instead of " << shown(it.value());
    }
}

TEST(IniSettingsText, ReadsWhatQtWritesAndWritesWhatQtReads)
{
    QTemporaryDir dir;
    const QSettings::SettingsMap settings = sampleSettings();
    const QString byQt = dir.filePath("qt.conf");
    {
        QSettings ini(byQt, QSettings::IniFormat);
        for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) ini.setValue(it.key(), it.value());
    }
    // Qt's INI form keeps text and bytes but reads numbers back as text:
    // that is the reference for both directions.
    const QSettings::SettingsMap reference = readWithQt(byQt);
    ASSERT_EQ(reference.size(), settings.size());

    SCOPED_TRACE("a file Qt wrote, read here");
    expectSameSettings(IniSettingsText::read(bytesOf(byQt)), reference);

    SCOPED_TRACE("a file written here, read by Qt");
    const QString ours = dir.filePath("ours.conf");
    writeBytes(ours, IniSettingsText::write(settings));
    expectSameSettings(readWithQt(ours), reference);
    expectSameSettings(IniSettingsText::read(bytesOf(ours)), reference);
}

TEST(IniSettingsText, ReadsHandWrittenFilesAsQtDoes)
{
    QTemporaryDir dir;
    const QByteArray text = "\xEF\xBB\xBF"
                            "; a comment\n"
                            "top=1\r\n"
                            "[general]\n"
                            "  spaced key  =  value with trailing spaces   \n"
                            "quoted=\"a;b\" ; trailing comment\n"
                            "continued=first \\\n  second\n"
                            "[Section%20One]\n"
                            "list=a , \"b\",c\n"
                            "no equals sign here\n"
                            "escapes=\\x41\\101\\q\\\"\n"
                            "[%General]\n"
                            "k=v\n"
                            "[unclosed\n"
                            "x=y\n";
    const QString path = dir.filePath("hand.conf");
    writeBytes(path, text);
    expectSameSettings(IniSettingsText::read(text), readWithQt(path));
}

// --- The settings file ---------------------------------------------------------

class UserDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override { LogCapture::lines().clear(); }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    LogCapture log;
};

TEST_F(UserDefaultsTest, SettingsSurviveAReopenAndQtReadsTheFile)
{
    {
        auto settings = UserDefaults::open(path("Vantrel.conf"));
        settings->setValue("VantrelHasSeenWelcomeSplash", true);
        settings->setValue("nodeDefaults/action", QByteArray("{\"a\":1}"));
    }  // written when it closes
    auto reopened = UserDefaults::open(path("Vantrel.conf"));
    EXPECT_TRUE(reopened->value("VantrelHasSeenWelcomeSplash").toBool());
    EXPECT_EQ(reopened->value("nodeDefaults/action").toByteArray(), "{\"a\":1}");
    EXPECT_EQ(readWithQt(path("Vantrel.conf")).value("nodeDefaults/action"), QByteArray("{\"a\":1}"));
    EXPECT_THAT(LogCapture::lines(), IsEmpty());
}

TEST_F(UserDefaultsTest, AFullDiskKeepsTheSettingsSavedBeforeAndSaysSoOnce)
{
    auto settings = UserDefaults::open(path("Vantrel.conf"));
    settings->setValue("nodeDefaults/action", QByteArray("kept"));
    settings->setValue("recent", QStringList{"/a", "/b"});
    UserDefaults::save(*settings);
    const QByteArray before = bytesOf(path("Vantrel.conf"));
    ASSERT_FALSE(before.isEmpty());

    {
        // Room for QSettings' small lock file, not for the settings.
        test::FileSizeLimit full(1024);
        settings->setValue("VantrelInitialSetupComplete", true);
        settings->setValue("big", QString(8000, 'x'));
        UserDefaults::save(*settings);
        settings->setValue("bigger", QString(9000, 'y'));
        UserDefaults::save(*settings);
    }
    EXPECT_EQ(bytesOf(path("Vantrel.conf")), before);
    EXPECT_THAT(QDir(dir.path()).entryList(QDir::Files), ElementsAre("Vantrel.conf"));
    ASSERT_EQ(LogCapture::lines().size(), 1) << LogCapture::lines().join('\n').toStdString();
    EXPECT_EQ(LogCapture::lines()[0], "❌ Settings: failed to save " + path("Vantrel.conf")
                                          + ": File too large; it keeps the settings saved before");
    // Nothing is lost from the session: once there is room, all of it is saved.
    EXPECT_TRUE(settings->value("VantrelInitialSetupComplete").toBool());
    UserDefaults::save(*settings);
    EXPECT_EQ(LogCapture::lines().size(), 1);
    const auto saved = readWithQt(path("Vantrel.conf"));
    EXPECT_EQ(saved.value("nodeDefaults/action"), QByteArray("kept"));
    EXPECT_EQ(saved.value("bigger").toString().size(), 9000);

    // A later failure is said again.
    {
        test::FileSizeLimit full(1024);
        settings->setValue("again", QString(8000, 'z'));
        UserDefaults::save(*settings);
    }
    EXPECT_EQ(LogCapture::lines().size(), 2);
}

TEST_F(UserDefaultsTest, APathThatIsNotAFileIsNeitherReadNorWritten)
{
    ASSERT_EQ(mkfifo(path("pipe.conf").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(path("folder.conf")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path("device.conf")));
    for (const QString name : {"pipe.conf", "folder.conf", "device.conf"}) {
        SCOPED_TRACE(name.toStdString());
        LogCapture::lines().clear();
        {
            // A pipe used to hang the application at start, with no window.
            auto settings = UserDefaults::open(path(name));
            EXPECT_FALSE(settings->value("VantrelInitialSetupComplete").toBool());
            settings->setValue("VantrelInitialSetupComplete", true);
            UserDefaults::save(*settings);
            EXPECT_TRUE(settings->value("VantrelInitialSetupComplete").toBool());  // for this session
        }
        ASSERT_EQ(LogCapture::lines().size(), 1);
        EXPECT_THAT(LogCapture::lines()[0].toStdString(), HasSubstr("not a file: the settings are neither read nor saved"));
    }
    struct stat status {};
    ASSERT_EQ(stat(path("pipe.conf").toLocal8Bit().constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(QFileInfo(path("folder.conf")).isDir());
    EXPECT_EQ(QFileInfo(path("device.conf")).symLinkTarget(), "/dev/null");
}

TEST_F(UserDefaultsTest, APathWhoseStatusCannotBeReadOrAHugeFileIsNeitherReadNorWritten)
{
    test::PermissionBitsEnforced bits;
    ASSERT_TRUE(bits.holds());
    // A loop of links used to be replaced by a regular file.
    ASSERT_TRUE(QFile::link(path("other.conf"), path("loop.conf")));
    ASSERT_TRUE(QFile::link(path("loop.conf"), path("other.conf")));
    // A folder on the way that may not be entered.
    ASSERT_TRUE(QDir().mkpath(path("closed")));
    // A file far larger than any settings file (sparse: it takes no room).
    {
        QFile huge(path("huge.conf"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64{64} << 30));
    }
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"loop.conf", "Too many levels of symbolic links"},
                 {"closed/Vantrel.conf", "Permission denied"},
                 {"huge.conf", "huge.conf is 64.0 GB"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture::lines().clear();
        ASSERT_TRUE(QFile::setPermissions(path("closed"), QFileDevice::Permissions()));
        {
            auto settings = UserDefaults::open(path(c.name));
            settings->setValue("VantrelInitialSetupComplete", true);
            UserDefaults::save(*settings);
            EXPECT_TRUE(settings->value("VantrelInitialSetupComplete").toBool());  // for this session
        }
        ASSERT_TRUE(QFile::setPermissions(path("closed"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                              | QFileDevice::ExeOwner));
        ASSERT_EQ(LogCapture::lines().size(), 1) << LogCapture::lines().join('\n').toStdString();
        EXPECT_THAT(LogCapture::lines()[0].toStdString(), HasSubstr(c.reason));
        EXPECT_THAT(LogCapture::lines()[0].toStdString(), HasSubstr("the settings are neither read nor saved"));
    }
    EXPECT_TRUE(QFileInfo(path("loop.conf")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(path("closed/Vantrel.conf")));
    EXPECT_EQ(QFileInfo(path("huge.conf")).size(), qint64{64} << 30);
}

TEST_F(UserDefaultsTest, ALinkToARegularFileIsReadAndWrittenThrough)
{
    // Dotfile managers link the real file into place.
    ASSERT_TRUE(QDir().mkpath(path("dotfiles")));
    writeBytes(path("dotfiles/Vantrel.conf"), "[General]\nVantrelHasSeenWelcomeSplash=true\n");
    ASSERT_TRUE(QFile::link(path("dotfiles/Vantrel.conf"), path("Vantrel.conf")));
    {
        auto settings = UserDefaults::open(path("Vantrel.conf"));
        EXPECT_TRUE(settings->value("VantrelHasSeenWelcomeSplash").toBool());
        settings->setValue("VantrelInitialSetupComplete", true);
    }
    EXPECT_TRUE(QFileInfo(path("Vantrel.conf")).isSymLink());
    const auto saved = readWithQt(path("dotfiles/Vantrel.conf"));
    EXPECT_EQ(saved.value("VantrelInitialSetupComplete"), "true");
    EXPECT_EQ(saved.value("VantrelHasSeenWelcomeSplash"), "true");
    EXPECT_THAT(LogCapture::lines(), IsEmpty());
}

}  // namespace

namespace {

QStringList unreadableCopiesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("Vantrel.unreadable-*.conf")}, QDir::Files);
}

}  // namespace

// A cut file used to be rewritten in silence from whatever of it parsed.
TEST_F(UserDefaultsTest, AFileThatCannotBeReadWholeIsSaidOnceAndKeptBeforeItsFirstRewrite)
{
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"cut short", "[General]\nVantrelInitialSetupComplete=true\nrecent=/home/a/Pres",
         "the file ends in the middle of a line, as a file cut short does"},
        {"binary", QByteArray("[General]\nkey=\x00\x00\x00\x00\n", 18), "the file is not text"},
        {"not UTF-8", "[General]\nkey=caf\xe9\n", "the file is not text"},
        {"empty", "", "the file is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString file = folder.filePath("Vantrel.conf");
        writeBytes(file, c.bytes);
        LogCapture::lines().clear();
        {
            auto settings = UserDefaults::open(file);
            ASSERT_EQ(LogCapture::lines().size(), 1) << LogCapture::lines().join('\n').toStdString();
            const QString said = LogCapture::lines()[0];
            EXPECT_THAT(said.toStdString(), HasSubstr("⚠️ Settings: Could not read " + file.toStdString() + ": "
                                                      + c.reason + "; it is kept as Vantrel.unreadable-"));
            // Nothing is kept while nothing replaces the file.
            UserDefaults::save(*settings);
            EXPECT_THAT(unreadableCopiesIn(folder.path()), IsEmpty());
            EXPECT_EQ(bytesOf(file), c.bytes);

            settings->setValue("VantrelHasSeenWelcomeSplash", true);
            UserDefaults::save(*settings);
            const QStringList copies = unreadableCopiesIn(folder.path());
            ASSERT_EQ(copies.size(), 1);
            EXPECT_THAT(said.toStdString(), HasSubstr(copies[0].toStdString()));
            EXPECT_EQ(bytesOf(folder.filePath(copies[0])), c.bytes);
            EXPECT_EQ(LogCapture::lines().last(), "ℹ️ Settings: Kept the unreadable settings file as "
                                                      + folder.filePath(copies[0]));

            // Kept once: later saves replace the file as any other.
            settings->setValue("VantrelInitialSetupComplete", false);
            UserDefaults::save(*settings);
            EXPECT_EQ(unreadableCopiesIn(folder.path()).size(), 1);
        }
        EXPECT_EQ(readWithQt(file).value("VantrelHasSeenWelcomeSplash"), "true");
        EXPECT_EQ(LogCapture::lines().size(), 2) << LogCapture::lines().join('\n').toStdString();
    }
}

// Run by its owner, a Vantrel.conf of mode 000 was said to be kept before
// the next save; no copy was made, and every save failed for good. It is
// kept as said, and the settings are saved in a new file.
TEST_F(UserDefaultsTest, AFileItMayNotReadIsKeptAsSaidAndTheSettingsAreSavedAnew)
{
    test::PermissionBitsEnforced bits;
    ASSERT_TRUE(bits.holds());
    writeBytes(path("Vantrel.conf"), "[General]\nVantrelInitialSetupComplete=true\n");
    ASSERT_TRUE(QFile::setPermissions(path("Vantrel.conf"), QFileDevice::Permissions()));
    {
        auto settings = UserDefaults::open(path("Vantrel.conf"));
        // Nothing to save yet: the file stays as it is.
        UserDefaults::save(*settings);
        EXPECT_THAT(unreadableCopiesIn(dir.path()), IsEmpty());
        settings->setValue("VantrelHasSeenWelcomeSplash", true);
        UserDefaults::save(*settings);
        UserDefaults::save(*settings);
    }
    const QStringList copies = unreadableCopiesIn(dir.path());
    ASSERT_EQ(copies.size(), 1);
    const QString copy = path(copies[0]);
    ASSERT_EQ(LogCapture::lines().size(), 2) << LogCapture::lines().join('\n').toStdString();
    EXPECT_EQ(LogCapture::lines()[0], "⚠️ Settings: Could not read " + path("Vantrel.conf")
                                          + ": Permission denied; it is kept as " + copies[0]
                                          + " before the settings are next saved");
    EXPECT_EQ(LogCapture::lines()[1], "ℹ️ Settings: Kept the unreadable settings file as " + copy);
    EXPECT_EQ(readWithQt(path("Vantrel.conf")).value("VantrelHasSeenWelcomeSplash"), "true");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0u) << "kept as it was";
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(bytesOf(copy), "[General]\nVantrelInitialSetupComplete=true\n");
}

// A save that failed before the text was written used to say only that "the
// file could not be replaced".
TEST_F(UserDefaultsTest, ASaveRefusedBeforeTheTextIsWrittenSaysTheSystemsReason)
{
    test::PermissionBitsEnforced bits;
    ASSERT_TRUE(bits.holds());
    auto settings = UserDefaults::open(path("Vantrel.conf"));
    settings->setValue("VantrelInitialSetupComplete", true);
    UserDefaults::save(*settings);
    const QByteArray before = bytesOf(path("Vantrel.conf"));

    {
        // Not even the few bytes of the lock file fit, as on a full disk.
        test::FileSizeLimit full(0);
        settings->setValue("VantrelHasSeenWelcomeSplash", true);
        UserDefaults::save(*settings);
    }
    ASSERT_EQ(LogCapture::lines().size(), 1) << LogCapture::lines().join('\n').toStdString();
    EXPECT_EQ(LogCapture::lines()[0], "❌ Settings: failed to save " + path("Vantrel.conf")
                                          + ": File too large; it keeps the settings saved before");

    // A folder it may no longer write in.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    settings->setValue("recent", QStringList{"/a"});
    UserDefaults::save(*settings);
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner));
    ASSERT_EQ(LogCapture::lines().size(), 2) << LogCapture::lines().join('\n').toStdString();
    EXPECT_EQ(LogCapture::lines()[1], "❌ Settings: failed to save " + path("Vantrel.conf")
                                          + ": Permission denied; it keeps the settings saved before");
    EXPECT_EQ(bytesOf(path("Vantrel.conf")), before);
    EXPECT_THAT(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("Vantrel.conf"));
}

// The settings of a test process used to say at its end that they "could not
// be replaced": the folder of its private home had been removed meanwhile.
TEST_F(UserDefaultsTest, AFileRemovedByAnotherIsNoFailedSave)
{
    ASSERT_TRUE(QDir().mkpath(path("home/Vantrel")));
    auto settings = UserDefaults::open(path("home/Vantrel/Vantrel.conf"));
    settings->setValue("VantrelInitialSetupComplete", true);
    UserDefaults::save(*settings);
    ASSERT_TRUE(QFileInfo::exists(path("home/Vantrel/Vantrel.conf")));

    ASSERT_TRUE(QDir(path("home")).removeRecursively());
    UserDefaults::save(*settings);
    EXPECT_THAT(LogCapture::lines(), IsEmpty()) << LogCapture::lines().join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("home")));
}
