#include "Infrastructure/GlobalAccessibility.h"
#include "Infrastructure/InputMonitoringPermission.h"
#include "Infrastructure/PermissionHelpPage.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Memory/MemoryInputPoster.h"
#include "Platform/Memory/MemoryUrlOpener.h"
#include "Platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

using namespace vantrel;

namespace {

class PermissionGuideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto poster = std::make_unique<MemoryInputPoster>();
        poster->trusted = false;
        this->poster = poster.get();
        Platform::setInputPoster(std::move(poster));
        auto opener = std::make_unique<MemoryUrlOpener>();
        urls = opener.get();
        Platform::setUrlOpener(std::move(opener));
        previousSink = ConsoleLog::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override
    {
        ConsoleLog::setSink(previousSink);
        Platform::setInputPoster(nullptr);
        Platform::setUrlOpener(nullptr);
    }

    MemoryInputPoster* poster = nullptr;
    MemoryUrlOpener* urls = nullptr;
    ConsoleLog::Sink previousSink;
    std::vector<std::string> lines;
};

TEST_F(PermissionGuideTest, EachCheckOpensItsSectionOfTheShippedHelpPage)
{
    EXPECT_EQ(GlobalAccessibility::openAccessibilityPreferences(), std::nullopt);
    EXPECT_EQ(InputMonitoringPermission::openPreferences(), std::nullopt);
    EXPECT_EQ(PermissionHelpPage::open(QString::fromLatin1(PermissionHelpPage::inputModulesSection)), std::nullopt);
    ASSERT_EQ(urls->openedUrls.size(), 3u);
    EXPECT_EQ(urls->openedUrls[0].fragment(), QStringLiteral("sending-input"));
    EXPECT_EQ(urls->openedUrls[1].fragment(), QStringLiteral("watching-input"));
    EXPECT_EQ(urls->openedUrls[2].fragment(), QStringLiteral("input-modules"));

    const QUrl opened = urls->openedUrls[0];
    EXPECT_TRUE(opened.isLocalFile());
    EXPECT_EQ(opened.toLocalFile(), PermissionHelpPage::location());
    QFile page(opened.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), PermissionHelpPage::contents());
    // Every section a window opens is on the page.
    const QString html = QString::fromUtf8(PermissionHelpPage::contents());
    for (const QUrl& url : urls->openedUrls)
        EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(url.fragment()))) << url.fragment().toStdString();
}

TEST_F(PermissionGuideTest, AHelpPageTheDesktopCannotOpenSaysWhyAndWhereThePageIs)
{
    urls->openSucceeds = false;
    const std::optional<QString> failure = GlobalAccessibility::openAccessibilityPreferences();
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, QStringLiteral("No application on this desktop opens it. The page is %1.")
                            .arg(PermissionHelpPage::location()));
    // The page is in place for the user to open by hand.
    EXPECT_TRUE(QFileInfo(PermissionHelpPage::location()).isFile());
}

TEST_F(PermissionGuideTest, APipeInTheHelpPagesPlaceIsNeitherReadNorReplaced)
{
    // Reading it would hang the application.
    const QString path = PermissionHelpPage::location();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile::remove(path);
    ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    const std::optional<QString> failure = PermissionHelpPage::open(QStringLiteral("sending-input"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, QStringLiteral("It could not be written to %1.").arg(QFileInfo(path).absolutePath()));
    EXPECT_TRUE(urls->openedUrls.empty());
    EXPECT_FALSE(QFileInfo(path).isFile());
    QFile::remove(path);
    EXPECT_EQ(PermissionHelpPage::open(QStringLiteral("sending-input")), std::nullopt);
}

// The page tells what this program checks and reads, in Linux terms, and
// nothing that no part of it uses (a virtual input device, udev rules for
// it, another system's settings).
TEST_F(PermissionGuideTest, HelpPageTellsOnlyWhatVantrelDoes)
{
    const QString html = QString::fromUtf8(PermissionHelpPage::contents());
    for (const char* needle : {"XTEST", "XInput 2", "id=\"sending-input\"", "id=\"watching-input\"",
                               "id=\"input-modules\"", "/dev/input/event", "usermod -aG input", "vantrel-x11-input.so",
                               "vantrel-midi.so", "vantrel-touchpad.so"})
        EXPECT_TRUE(html.contains(QLatin1String(needle))) << needle;
    for (const char* absent : {"uinput", "udev", "x-apple", "http", "Accessibility", "Input Monitoring",
                               "System Settings", "Privacy"})
        EXPECT_FALSE(html.contains(QLatin1String(absent), Qt::CaseInsensitive)) << absent;
}

TEST_F(PermissionGuideTest, CheckingAgainSaysSoAndAnswersWhetherInputCanBeSent)
{
    poster->trusted = true;
    EXPECT_TRUE(GlobalAccessibility::requestIfNeeded());
    GlobalAccessibility::checkAndWarnIfNeeded();
    EXPECT_EQ(lines, std::vector<std::string>{"✅ Sending input through XTEST is available"});

    lines.clear();
    poster->trusted = false;
    EXPECT_FALSE(GlobalAccessibility::requestIfNeeded());
    GlobalAccessibility::checkAndWarnIfNeeded();
    EXPECT_EQ(lines, (std::vector<std::string>{"🔐 Sending input through XTEST is not available - explaining what it needs...",
                                               "⚠️ Sending input through XTEST is not available - key/mouse actions will fail",
                                               "💡 Help explains what sending input needs"}));
}

}  // namespace
