#include "Infrastructure/GlobalAccessibility.h"
#include "Infrastructure/InputMonitoringPermission.h"
#include "Infrastructure/PermissionHelpPage.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Memory/MemoryInputPoster.h"
#include "Platform/Memory/MemoryUrlOpener.h"
#include "Platform/Platform.h"
#include "Support/WaitFor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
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

    // The next alert that offers `press`: read by `inspect`, then that button is clicked.
    void answerNextAlert(const QString& press, std::function<void(QMessageBox&)> inspect = {})
    {
        // The fixture owns the answer; its retries hold it weakly, so it is
        // freed with the test instead of keeping itself alive, and a retry
        // still queued when the test has ended does nothing.
        auto answer = std::make_shared<std::function<void()>>();
        answers.push_back(answer);
        *answer = [=, this, weak = std::weak_ptr(answer)] {
            const auto self = weak.lock();
            if (!self) return;
            auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            const auto offers = [&] {
                for (QAbstractButton* button : alert->buttons())
                    if (button->text() == press) return true;
                return false;
            };
            if (!alert || !offers()) {
                QTimer::singleShot(5, *self);
                return;
            }
            alertsSeen.push_back(alert->text());
            if (inspect) inspect(*alert);
            for (QAbstractButton* button : alert->buttons())
                if (button->text() == press) button->click();
        };
        QTimer::singleShot(0, *answer);
    }

    static void runEventsFor(int milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    MemoryInputPoster* poster = nullptr;
    MemoryUrlOpener* urls = nullptr;
    ConsoleLog::Sink previousSink;
    std::vector<std::string> lines;
    std::vector<QString> alertsSeen;
    std::vector<std::shared_ptr<std::function<void()>>> answers;
};

TEST_F(PermissionGuideTest, GuideKeepsItsTextsAndOpensTheShippedHelpPage)
{
    QStringList buttons;
    QString informative;
    QString defaultButton;
    answerNextAlert(QStringLiteral("Open Help"), [&](QMessageBox& alert) {
        informative = alert.informativeText();
        for (QAbstractButton* button : alert.buttons()) buttons << button->text();
        defaultButton = alert.defaultButton()->text();
    });
    GlobalAccessibility::showManualPermissionGuide();

    EXPECT_EQ(alertsSeen, std::vector<QString>{QStringLiteral("Accessibility Permission Required")});
    // Linux steps: nothing here points at another system's settings.
    EXPECT_EQ(informative,
              QStringLiteral("Vantrel needs to send keystrokes and mouse clicks to other applications; on Linux it "
                             "posts them through the X server's XTEST extension.\n\nTo enable this:\n1. Log in to "
                             "an X11 session (not Wayland)\n2. Make sure the X server offers the XTEST extension\n3. "
                             "Open Help explains both steps and what a Wayland session needs instead\n\nAfter "
                             "changing this, restart Vantrel."));
    EXPECT_FALSE(informative.contains(QStringLiteral("System Settings")));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Cancel", "Check Again", "Open Help"}));
    EXPECT_EQ(defaultButton, QStringLiteral("Open Help"));

    ASSERT_EQ(urls->openedUrls.size(), 1u);
    const QUrl opened = urls->openedUrls[0];
    EXPECT_TRUE(opened.isLocalFile());
    EXPECT_EQ(opened.fragment(), QStringLiteral("accessibility"));
    QFile page(opened.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), PermissionHelpPage::contents());
}

TEST_F(PermissionGuideTest, APipeInTheHelpPagesPlaceIsNeitherReadNorReplaced)
{
    // Reading it would hang the application.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Vantrel/help";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/permissions.html";
    QFile::remove(path);
    ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    EXPECT_FALSE(PermissionHelpPage::open(QStringLiteral("accessibility")));
    EXPECT_TRUE(urls->openedUrls.empty());
    EXPECT_FALSE(QFileInfo(path).isFile());
    QFile::remove(path);
    EXPECT_TRUE(PermissionHelpPage::open(QStringLiteral("accessibility")));
}

TEST_F(PermissionGuideTest, HelpPageExplainsTheLinuxEquivalentsAndLinksNowhereElse)
{
    const QString html = QString::fromUtf8(PermissionHelpPage::contents());
    for (const char* needle : {"XTEST", "id=\"accessibility\"", "id=\"input-monitoring\"", "usermod -aG input",
                               "KERNEL==\"uinput\""})
        EXPECT_TRUE(html.contains(QLatin1String(needle))) << needle;
    EXPECT_FALSE(html.contains(QLatin1String("x-apple")));
    EXPECT_FALSE(html.contains(QLatin1String("http")));

    InputMonitoringPermission::openPreferences();
    ASSERT_EQ(urls->openedUrls.size(), 1u);
    EXPECT_EQ(urls->openedUrls[0].fragment(), QStringLiteral("input-monitoring"));
}

TEST_F(PermissionGuideTest, CheckAgainShowsTheGuideAgainUntilTrustedThenTheSuccessAlert)
{
    answerNextAlert(QStringLiteral("Check Again"));
    GlobalAccessibility::showManualPermissionGuide();
    answerNextAlert(QStringLiteral("Check Again"), [this](QMessageBox&) {
        poster->trusted = true;
        answerNextAlert(QStringLiteral("OK"));
    });
    // The guide comes back half a second after each "Check Again".
    ASSERT_TRUE(test::waitFor([this] { return alertsSeen.size() >= 3; }));
    // The second "Check Again" found the permission and showed the success alert.
    EXPECT_EQ(alertsSeen, (std::vector<QString>{QStringLiteral("Accessibility Permission Required"),
                                                QStringLiteral("Accessibility Permission Required"),
                                                QStringLiteral("Accessibility Permission Granted!")}));
}

TEST_F(PermissionGuideTest, RequestLogsAndGuidesOnlyWhileUntrusted)
{
    poster->trusted = true;
    GlobalAccessibility::requestIfNeeded();
    GlobalAccessibility::checkAndWarnIfNeeded();
    runEventsFor(1200);
    EXPECT_EQ(lines, std::vector<std::string>{"✅ Sending input through XTEST is available"});
    EXPECT_TRUE(alertsSeen.empty());

    lines.clear();
    poster->trusted = false;
    answerNextAlert(QStringLiteral("Cancel"));
    GlobalAccessibility::requestIfNeeded();
    GlobalAccessibility::checkAndWarnIfNeeded();
    ASSERT_TRUE(test::waitFor([this] { return !alertsSeen.empty() && lines.size() >= 3; }));
    EXPECT_EQ(lines, (std::vector<std::string>{"🔐 Sending input through XTEST is not available - explaining what it needs...",
                                               "⚠️ Sending input through XTEST is not available - key/mouse actions will fail",
                                               "💡 Help explains what sending input needs"}));
    EXPECT_EQ(alertsSeen, std::vector<QString>{QStringLiteral("Accessibility Permission Required")});
}

}  // namespace
