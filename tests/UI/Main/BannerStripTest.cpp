#include "UI/Main/BannerStrip.h"

#include "Platform/Memory/MemoryUrlOpener.h"
#include "Platform/Platform.h"
#include "Support/RenderToPng.h"
#include "UI/Main/BannerView.h"
#include "UI/Main/ShellFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

using namespace vantrel;

namespace {

class BannerStripTest : public test::ShellFixture {
protected:
    std::unique_ptr<BannerStrip> makeStrip(PermissionActions actions = {})
    {
        auto strip = std::make_unique<BannerStrip>(*engine, *updates, std::move(actions));
        strip->resize(900, strip->sizeHint().height());
        return strip;
    }

    static QStringList titles(const BannerStrip& strip)
    {
        QStringList list;
        for (const BannerView* b : strip.banners()) list << b->title();
        return list;
    }

    static void click(BannerView* banner, const QString& label)
    {
        QAbstractButton* button = banner->button(label);
        ASSERT_NE(button, nullptr) << label.toStdString();
        button->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MemoryUrlOpener& opener() { return static_cast<MemoryUrlOpener&>(Platform::urlOpener()); }
};

}  // namespace

TEST_F(BannerStripTest, NothingToReportTakesNoSpace)
{
    auto strip = makeStrip();
    EXPECT_TRUE(strip->isHidden());
    EXPECT_TRUE(strip->banners().isEmpty());
}

TEST_F(BannerStripTest, AllFourConditionsShowInTheirFixedOrder)
{
    missing = {SystemPermissionIssue::inputMonitoring, SystemPermissionIssue::accessibility};
    engine->refreshSystemPermissions();
    failASave();
    announceUpdate();
    auto strip = makeStrip();
    EXPECT_FALSE(strip->isHidden());
    EXPECT_EQ(titles(*strip), QStringList({"Save Failed", "Accessibility Permission Needed", "Input Monitoring Disabled",
                                           "New Version Available"}));
    EXPECT_EQ(static_cast<QVBoxLayout*>(strip->layout())->spacing(), 8);

    const auto banners = strip->banners();
    EXPECT_EQ(banners[0]->icon(), "exclamationmark.triangle.fill");
    EXPECT_EQ(banners[0]->message(), *engine->persistenceErrorMessage());
    EXPECT_EQ(banners[0]->buttonLabels(), QStringList({"Dismiss"}));
    EXPECT_EQ(banners[1]->message(),
              "Vantrel can't send keystrokes or mouse clicks until Accessibility permission is granted.");
    EXPECT_EQ(banners[1]->buttonLabels(), QStringList({"Request Access", "Open Settings", "Check Again"}));
    EXPECT_EQ(banners[2]->message(),
              "Vantrel needs Input Monitoring permission to listen for shortcuts and gestures globally.");
    EXPECT_EQ(banners[2]->buttonLabels(), QStringList({"Open Settings", "Check Again"}));
    EXPECT_EQ(banners[3]->message(), "Version 2.4.0 is available for download.");
    EXPECT_EQ(banners[3]->buttonLabels(), QStringList({"Download", "Dismiss"}));

    strip->resize(900, strip->sizeHint().height());
    test::renderToPng(*strip, "banner-strip-all-four");
}

TEST_F(BannerStripTest, DismissingTheOnlyBannerRemovesTheStrip)
{
    failASave();
    auto strip = makeStrip();
    ASSERT_EQ(strip->banners().size(), 1);
    click(strip->banners()[0], "Dismiss");
    EXPECT_FALSE(engine->persistenceErrorMessage());
    EXPECT_TRUE(strip->isHidden());
    EXPECT_TRUE(strip->banners().isEmpty());
}

TEST_F(BannerStripTest, BannerTextIsShownAsPlainText)
{
    engine->saveFlow(QStringLiteral("/proc/<b>bold</b>/flow.json"));
    auto strip = makeStrip();
    ASSERT_EQ(strip->banners().size(), 1);
    for (QLabel* label : strip->banners()[0]->findChildren<QLabel*>()) EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(strip->banners()[0]->message().contains("<b>bold</b>"));
}

TEST(BannerStripText, TheUpdateMessageTakesTheVersionUnchanged)
{
    EXPECT_EQ(BannerStrip::updateMessage("2.4.0"), "Version 2.4.0 is available for download.");
    EXPECT_EQ(BannerStrip::updateMessage(""), "Version  is available for download.");
}

TEST_F(BannerStripTest, ADismissedUpdateComesBackWhenALaterCheckFindsItAgain)
{
    announceUpdate();
    auto strip = makeStrip();
    click(strip->banners()[0], "Dismiss");
    EXPECT_FALSE(updates->updateAvailable());
    EXPECT_TRUE(updates->latestManifest());
    EXPECT_TRUE(strip->isHidden());

    announceUpdate();
    EXPECT_EQ(titles(*strip), QStringList({"New Version Available"}));
}

TEST_F(BannerStripTest, CheckAgainDropsAGrantedPermissionOnly)
{
    missing = {SystemPermissionIssue::accessibility, SystemPermissionIssue::inputMonitoring};
    engine->refreshSystemPermissions();
    auto strip = makeStrip();
    ASSERT_EQ(strip->banners().size(), 2);
    missing = {SystemPermissionIssue::inputMonitoring};  // the user granted Accessibility
    click(strip->banners()[0], "Check Again");
    EXPECT_EQ(titles(*strip), QStringList({"Input Monitoring Disabled"}));
}

TEST_F(BannerStripTest, PermissionButtonsCallTheirActions)
{
    missing = {SystemPermissionIssue::accessibility, SystemPermissionIssue::inputMonitoring};
    engine->refreshSystemPermissions();
    QStringList calls;
    auto strip = makeStrip({[&] { calls << "request"; }, [&] { calls << "accessibility settings"; },
                            [&] { calls << "input settings"; }});
    click(strip->banners()[0], "Request Access");
    click(strip->banners()[0], "Open Settings");
    click(strip->banners()[1], "Open Settings");
    EXPECT_EQ(calls, QStringList({"request", "accessibility settings", "input settings"}));
}

TEST_F(BannerStripTest, DownloadOpensOnlyHttpsAddresses)
{
    struct Case {
        const char* address;
        bool opens;
    };
    for (const Case c : {Case{"https://example.org/download", true}, Case{"http://example.org/download", false},
                         Case{"file:///etc/passwd", false}, Case{"vantrel-helper:run", false},
                         Case{"not a url at all", false}, Case{"", false}}) {
        opener().openedUrls.clear();
        announceUpdate("3.0", c.address);
        auto strip = makeStrip();
        click(strip->banners().back(), "Download");
        EXPECT_EQ(opener().openedUrls.size(), c.opens ? 1u : 0u) << c.address;
        EXPECT_TRUE(updates->updateAvailable()) << "Download leaves the banner in place";
    }
}
