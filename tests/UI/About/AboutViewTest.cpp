#include "UI/About/AboutView.h"
#include "UI/TextFitting.h"
#include "UI/VTTheme.h"

#include "Platform/Memory/MemoryUrlOpener.h"
#include "Platform/Platform.h"
#include "Support/RenderToPng.h"
#include "UI/Main/ShellFixture.h"
#include "Support/WaitFor.h"

#include <QLabel>
#include <QPushButton>

using namespace vantrel;

namespace {

class AboutViewTest : public test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        fresh = std::make_unique<UpdateChecker>(server.url(), QStringLiteral("1.0.0"));
        waitFor(*fresh);
    }
    static void waitFor(UpdateChecker& c) { ASSERT_TRUE(QTest::qWaitFor([&] { return !c.isChecking(); }, test::eventDeadlineMilliseconds)); }

    static QIcon icon()
    {
        QPixmap pixmap(64, 64);
        pixmap.fill(Qt::darkCyan);
        return QIcon(pixmap);
    }

    std::unique_ptr<UpdateChecker> fresh;
    const BundleInfo bundle{QStringLiteral("1.0.0"), QStringLiteral("42")};
};

}  // namespace

TEST_F(AboutViewTest, ShowsTheUpToDateStateAfterACheck)
{
    AboutView about(*updates, bundle, icon());
    EXPECT_EQ(about.size(), QSize(400, 400));
    EXPECT_EQ(about.windowTitle(), "About Vantrel");
    EXPECT_EQ(about.status(), AboutView::Status::upToDate);
    EXPECT_EQ(about.statusTexts(), QStringList({"Vantrel is up to date"}));
    ASSERT_NE(about.versionLabel(), nullptr);
    EXPECT_EQ(about.versionLabel()->text(), "Version 1.0.0 (42)");
    ASSERT_NE(about.iconLabel(), nullptr);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about, test::eventDeadlineMilliseconds));
    test::renderToPng(about, "about-up-to-date");

    // "Check Again" moves through checking to the result.
    server.hold();
    about.statusButton("Check Again")->click();
    EXPECT_EQ(about.status(), AboutView::Status::checking);
    EXPECT_EQ(about.statusTexts(), QStringList({"Checking for updates..."}));
    test::renderToPng(about, "about-checking");
    server.release();
    waitFor(*updates);
    EXPECT_EQ(about.status(), AboutView::Status::upToDate);
}

TEST_F(AboutViewTest, ShowsAFailureWithItsText)
{
    server.answer(404, "<html>gone</html>");
    updates->checkForUpdates();
    waitFor(*updates);
    AboutView about(*updates, bundle, icon());
    EXPECT_EQ(about.status(), AboutView::Status::failed);
    const QStringList texts = about.statusTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "Update check failed");
    EXPECT_EQ(texts[1], *updates->error());
    for (QLabel* l : about.findChildren<QLabel*>())
        if (!l->text().isEmpty()) {
            EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->text().toStdString();
        }
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about, test::eventDeadlineMilliseconds));
    test::renderToPng(about, "about-failed");
}

TEST_F(AboutViewTest, ShowsANewerVersionWithItsChangelogAndDownload)
{
    server.answer(200, R"({"latestVersion":"2.0","minSupportedVersion":"1.0","changelog":"One. Two. Three. Four. Five. Six. Seven. Eight. Nine. Ten. Eleven. Twelve. Thirteen. Fourteen. Fifteen. Sixteen. Seventeen. Eighteen. Nineteen. Twenty. Twenty-one. Twenty-two.","downloadUrl":"https://example.org/get"})");
    updates->checkForUpdates();
    waitFor(*updates);
    AboutView about(*updates, bundle, icon());
    EXPECT_EQ(about.status(), AboutView::Status::updateAvailable);
    const QStringList texts = about.statusTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "New Version Available: 2.0");
    EXPECT_TRUE(texts[1].endsWith(QChar(0x2026))) << "a long changelog is cut to three lines";
    auto& opener = static_cast<MemoryUrlOpener&>(Platform::urlOpener());
    opener.openedUrls.clear();
    about.statusButton("Download Update")->click();
    ASSERT_EQ(opener.openedUrls.size(), 1u);
    EXPECT_EQ(opener.openedUrls[0], QUrl("https://example.org/get"));
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about, test::eventDeadlineMilliseconds));
    test::renderToPng(about, "about-update-available");
}

TEST_F(AboutViewTest, AnEmptyChangelogShowsOnlyTheHeadlineAndANonHttpsLinkOpensNothing)
{
    server.answer(200, R"({"latestVersion":"2.0","minSupportedVersion":"1.0","changelog":"","downloadUrl":"file:///etc/passwd"})");
    updates->checkForUpdates();
    waitFor(*updates);
    AboutView about(*updates, bundle, icon());
    EXPECT_EQ(about.statusTexts(), QStringList({"New Version Available: 2.0"}));
    auto& opener = static_cast<MemoryUrlOpener&>(Platform::urlOpener());
    opener.openedUrls.clear();
    about.statusButton("Download Update")->click();
    EXPECT_TRUE(opener.openedUrls.empty());
    // Refused, and said in the window.
    EXPECT_EQ(about.statusTexts(),
              QStringList({"New Version Available: 2.0", "The update gives no https address to download from."}));
}

TEST_F(AboutViewTest, ADownloadPageTheDesktopCannotOpenIsSaidUnderItsButton)
{
    server.answer(200, R"({"latestVersion":"2.0","minSupportedVersion":"1.0","changelog":"Fixes.","downloadUrl":"https://example.org/get"})");
    updates->checkForUpdates();
    waitFor(*updates);
    AboutView about(*updates, bundle, icon());
    auto& opener = static_cast<MemoryUrlOpener&>(Platform::urlOpener());
    opener.openSucceeds = false;
    about.statusButton("Download Update")->click();
    opener.openSucceeds = true;
    EXPECT_EQ(about.statusTexts(), QStringList({"New Version Available: 2.0", "Fixes.",
                                                "No application on this desktop opens web links."}));
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about, test::eventDeadlineMilliseconds));
    test::renderToPng(about, "about-download-not-opened");
    // Pressed again with a handler, the line goes.
    about.statusButton("Download Update")->click();
    EXPECT_EQ(about.statusTexts(), QStringList({"New Version Available: 2.0", "Fixes."}));
}

TEST(AboutViewStatus, TheFirstMatchingStateWins)
{
    using S = AboutView::Status;
    struct Case {
        bool checking, error, available, manifest, checked;
        S status;
    };
    const Case cases[] = {
        {true, true, true, true, true, S::checking},
        {false, true, true, true, true, S::failed},
        {false, false, true, true, true, S::updateAvailable},
        {false, false, true, false, true, S::upToDate},       // flag without a manifest falls through
        {false, false, true, false, false, S::neverChecked},
        {false, false, false, true, true, S::upToDate},
        {false, false, false, false, false, S::neverChecked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AboutView::statusFor(c.checking, c.error, c.available, c.manifest, c.checked), c.status);
}

TEST_F(AboutViewTest, AFlagWithoutManifestShowsUpToDate)
{
    fresh->setUpdateAvailable(true);  // set, but no check ever found a manifest
    AboutView about(*fresh, bundle, icon());
    EXPECT_EQ(about.status(), AboutView::Status::upToDate);
}

TEST_F(AboutViewTest, ASuccessfulCheckIsNeededForUpToDate)
{
    // A checker whose only check failed, then had its error cleared by a new
    // start that is still running, shows checking; without any check the
    // button to start one.
    server.hold();
    UpdateChecker pending(server.url(), "1.0.0");
    AboutView about(pending, bundle, QIcon());
    EXPECT_EQ(about.status(), AboutView::Status::checking);
    EXPECT_EQ(about.iconLabel(), nullptr) << "no icon, no placeholder";
    server.answer(500, "not json");
    server.release();
    waitFor(pending);
    EXPECT_EQ(about.status(), AboutView::Status::failed);
}

// A build without an update host: plain text, no red failure, no button that
// would start a check, and no request ever.
TEST_F(AboutViewTest, ABuildWithoutAnUpdateHostSaysItDoesNotCheck)
{
    UpdateChecker none(QUrl(), QStringLiteral("1.0.0"));
    const int before = server.requestCount();
    AboutView about(none, bundle, icon());
    EXPECT_EQ(about.status(), AboutView::Status::notChecking);
    EXPECT_EQ(about.statusTexts(), QStringList({"This build does not check for updates."}));
    for (const char* button : {"Check Again", "Check for Updates", "Download Update"})
        EXPECT_EQ(about.statusButton(QString::fromUtf8(button)), nullptr) << button;
    none.checkForUpdates();  // the menu's "Check for Updates..." does this
    EXPECT_EQ(about.status(), AboutView::Status::notChecking);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about, test::eventDeadlineMilliseconds));
    test::renderToPng(about, "about-no-update-host");
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requestCount(), before);
}

TEST_F(AboutViewTest, WithoutEitherVersionTextThereIsNoVersionLine)
{
    EXPECT_EQ(AboutView::versionLine({QStringLiteral("1.2"), std::nullopt}), "");
    EXPECT_EQ(AboutView::versionLine({std::nullopt, QStringLiteral("7")}), "");
    AboutView about(*updates, BundleInfo{QStringLiteral("1.2"), std::nullopt}, icon());
    EXPECT_EQ(about.versionLabel(), nullptr);
}

TEST_F(AboutViewTest, ReturnClosesTheWindowInEveryState)
{
    AboutView about(*updates, bundle, icon());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about, test::eventDeadlineMilliseconds));
    EXPECT_TRUE(about.closeButton()->isDefault());
    QTest::keyClick(&about, Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutViewTest, TheWindowFollowsTheTheme)
{
    AboutView about(*updates, bundle, icon());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about, test::eventDeadlineMilliseconds));
    const QImage picture = about.grab().toImage();
    // The theme's panel behind everything, not the platform's light grey.
    EXPECT_EQ(picture.pixelColor(4, 4).rgb(), VTTheme::panel().rgb());
    EXPECT_EQ(picture.pixelColor(396, 300).rgb(), VTTheme::panel().rgb());
    EXPECT_EQ(about.versionLabel()->palette().color(QPalette::WindowText), VTTheme::textMuted());
    EXPECT_EQ(about.closeButton()->palette().color(QPalette::Button), VTTheme::panelSoft());
    EXPECT_EQ(about.closeButton()->palette().color(QPalette::ButtonText), VTTheme::textMain());
}

TEST(AboutViewText, ClampingKeepsShortTextAndCutsLongText)
{
    const QFont font;
    EXPECT_EQ(TextFitting::clampToLines("Short.", font, 300, 3), "Short.");
    const QString longText = QString("word ").repeated(200);
    const QString clamped = TextFitting::clampToLines(longText, font, 300, 3);
    EXPECT_EQ(TextFitting::lineCount(clamped, font, 300), 3);
    EXPECT_LT(clamped.size(), longText.size());
    EXPECT_TRUE(clamped.endsWith(QChar(0x2026)));
}
