#include "Platform/Freedesktop/DesktopUrlOpener.h"
#include "Support/WaitFor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

using namespace vantrel;

namespace {

// Stands in for the desktop's file manager on a private bus.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shownItems;
    QString startupId;
    int calls = 0;

public slots:
    Q_SCRIPTABLE void ShowItems(const QStringList& uris, const QString& startup)
    {
        ++calls;
        shownItems = uris;
        startupId = startup;
    }
};

// Records the URLs the desktop would have opened.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

// A bus daemon of the test's own, so the real desktop is never asked.
class DesktopUrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon.waitForStarted(vantrel::test::eventDeadlineMilliseconds)) << "dbus-daemon is missing (Debian package dbus-daemon)";
        ASSERT_TRUE(QTest::qWaitFor([this] { return daemon.canReadLine(); }, vantrel::test::eventDeadlineMilliseconds));
        const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
        client = QDBusConnection::connectToBus(address, QStringLiteral("opener"));
        service = QDBusConnection::connectToBus(address, QStringLiteral("file-manager"));
        ASSERT_TRUE(client.isConnected());
        ASSERT_TRUE(service.isConnected());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDBusConnection::disconnectFromBus(QStringLiteral("opener"));
        QDBusConnection::disconnectFromBus(QStringLiteral("file-manager"));
        daemon.kill();
        daemon.waitForFinished(vantrel::test::eventDeadlineMilliseconds);
    }

    void startFileManager()
    {
        ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fileManager,
                                           QDBusConnection::ExportScriptableSlots));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    }

    QProcess daemon;
    QDBusConnection client{QString()};
    QDBusConnection service{QString()};
    FakeFileManager fileManager;
    OpenedUrls opened;
};

}  // namespace

TEST_F(DesktopUrlOpenerTest, RevealAsksTheFileManagerToSelectTheFile)
{
    startFileManager();
    DesktopUrlOpener opener(QStringLiteral("opener"));
    std::optional<bool> shown;
    opener.revealItem(QStringLiteral("/home/someone/Presets/Live Set #2.json"), [&](bool s) { shown = s; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.has_value(); }, vantrel::test::eventDeadlineMilliseconds));
    EXPECT_TRUE(*shown);
    EXPECT_EQ(fileManager.calls, 1);
    EXPECT_EQ(fileManager.shownItems.join(" ").toStdString(), "file:///home/someone/Presets/Live%20Set%20%232.json");
    EXPECT_TRUE(fileManager.startupId.isEmpty());
}

TEST_F(DesktopUrlOpenerTest, WithoutAFileManagerRevealOpensTheFolder)
{
    DesktopUrlOpener opener(QStringLiteral("opener"));
    std::optional<bool> shown;
    opener.revealItem(QStringLiteral("/home/someone/Presets/Live.json"), [&](bool s) { shown = s; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.has_value(); }, vantrel::test::eventDeadlineMilliseconds));
    EXPECT_TRUE(*shown);
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls.front().toLocalFile().toStdString(), "/home/someone/Presets");
}

// Neither a file manager on the bus nor anything that opens a folder (the
// offscreen platform opens no URL without a handler): the caller learns it.
TEST_F(DesktopUrlOpenerTest, WithoutAFileManagerOrAFolderHandlerRevealSaysItShowedNothing)
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "only the offscreen platform is sure to open no folder";
    DesktopUrlOpener opener(QStringLiteral("opener"));
    std::optional<bool> shown;
    opener.revealItem(QStringLiteral("/home/someone/Presets/Live.json"), [&](bool s) { shown = s; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.has_value(); }, vantrel::test::eventDeadlineMilliseconds));
    EXPECT_FALSE(*shown);
}

#include "DesktopUrlOpenerTest.moc"
