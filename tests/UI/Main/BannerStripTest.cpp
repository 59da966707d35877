#include "UI/Main/BannerStrip.h"

#include "Platform/Memory/MemoryUrlOpener.h"
#include "Platform/Platform.h"
#include "Support/RenderToPng.h"
#include "UI/Main/BannerView.h"
#include "UI/Main/ShellFixture.h"
#include "UI/Toolbar/SheetOverlay.h"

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

TEST_F(BannerStripTest, EveryConditionShowsInItsFixedOrder)
{
    missing = {SystemPermissionIssue::inputMonitoring, SystemPermissionIssue::accessibility};
    engine->refreshSystemPermissions();
    failASave();
    announceUpdate();
    PermissionActions actions;
    actions.moduleProblems = [] { return QStringList{"MIDI is off: vantrel-midi.so is in none of /opt/vantrel."}; };
    auto strip = makeStrip(actions);
    EXPECT_FALSE(strip->isHidden());
    EXPECT_EQ(titles(*strip), QStringList({"Save Failed", "Input Module Missing", "Sending Input Unavailable",
                                           "Watching Input Unavailable", "New Version Available"}));
    EXPECT_EQ(static_cast<QVBoxLayout*>(strip->layout())->spacing(), 8);

    const auto banners = strip->banners();
    EXPECT_EQ(banners[0]->icon(), "exclamationmark.triangle.fill");
    EXPECT_EQ(banners[0]->message(), *engine->persistenceErrorMessage());
    EXPECT_EQ(banners[0]->buttonLabels(), QStringList({"Dismiss"}));
    EXPECT_EQ(banners[1]->message(), "MIDI is off: vantrel-midi.so is in none of /opt/vantrel.\nNothing needs to be "
                                     "allowed: reinstall Vantrel to put the missing files back.");
    EXPECT_EQ(banners[1]->buttonLabels(), QStringList({"Open Help"}));
    EXPECT_EQ(banners[2]->message(),
              "Vantrel can't send keystrokes or mouse clicks: this session has no X server that offers XTEST.");
    EXPECT_EQ(banners[2]->buttonLabels(), QStringList({"Open Help", "Check Again"}));
    EXPECT_EQ(banners[3]->message(), "Vantrel can't see shortcuts, mouse buttons or scrolling in other applications: "
                                     "this session has no X server that offers XInput 2.");
    EXPECT_EQ(banners[3]->buttonLabels(), QStringList({"Open Help", "Check Again"}));
    EXPECT_EQ(banners[4]->message(), "Version 2.4.0 is available for download.");
    EXPECT_EQ(banners[4]->buttonLabels(), QStringList({"Download", "Dismiss"}));

    strip->resize(900, strip->sizeHint().height());
    test::renderToPng(*strip, "banner-strip-all-five");
}

// Without the module that sends and watches input nothing was checked: the
// strip says that a module is missing, never that a permission is.
TEST_F(BannerStripTest, AMissingInputModuleIsSaidAsSuchAndNotAsAPermission)
{
    missing = {SystemPermissionIssue::inputModuleMissing};
    engine->refreshSystemPermissions();
    QStringList problems{"Posting input and watching global input is off: vantrel-x11-input.so is in none of "
                         "/opt/vantrel/bin, /opt/vantrel/lib/vantrel."};
    PermissionActions actions;
    actions.moduleProblems = [&] { return problems; };
    auto strip = makeStrip(actions);
    EXPECT_EQ(titles(*strip), QStringList({"Input Module Missing"}));
    EXPECT_TRUE(strip->banners()[0]->message().startsWith(problems[0]));
    test::renderToPng(*strip, "banner-strip-input-module-missing");

    // More than one, each on a line of its own.
    problems << "Touchpad input is off: vantrel-touchpad.so is in none of /opt/vantrel/bin.";
    engine->refreshSystemPermissions();
    EXPECT_EQ(titles(*strip), QStringList({"Input Modules Missing"}));
    EXPECT_EQ(strip->banners()[0]->message().count(QLatin1Char('\n')), 2);

    // The MIDI or touchpad module alone: the checks passed, the module is said.
    missing.clear();
    problems = {"MIDI is off: vantrel-midi.so is in none of /opt/vantrel/bin."};
    engine->refreshSystemPermissions();
    EXPECT_EQ(titles(*strip), QStringList({"Input Module Missing"}));
    for (const QString& title : titles(*strip)) EXPECT_FALSE(title.contains("Permission")) << title.toStdString();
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
    missing = {SystemPermissionIssue::inputMonitoring};  // XTEST is there now
    click(strip->banners()[0], "Check Again");
    EXPECT_EQ(titles(*strip), QStringList({"Watching Input Unavailable"}));
}

TEST_F(BannerStripTest, EachBannerOpensItsOwnPartOfTheHelp)
{
    missing = {SystemPermissionIssue::accessibility, SystemPermissionIssue::inputMonitoring};
    engine->refreshSystemPermissions();
    std::vector<PermissionHelpTopic> opened;
    int checks = 0;
    PermissionActions actions;
    actions.openHelp = [&](PermissionHelpTopic topic) -> std::optional<QString> {
        opened.push_back(topic);
        return std::nullopt;
    };
    actions.moduleProblems = [] { return QStringList{"MIDI is off: gone."}; };
    actions.checkSendingInput = [&] {
        ++checks;
        return true;  // XTEST came: no guide follows
    };
    auto strip = makeStrip(actions);
    ASSERT_EQ(strip->banners().size(), 3);
    click(strip->banners()[0], "Open Help");
    click(strip->banners()[1], "Open Help");
    click(strip->banners()[2], "Open Help");
    EXPECT_EQ(opened, (std::vector{PermissionHelpTopic::inputModules, PermissionHelpTopic::sendingInput,
                                   PermissionHelpTopic::watchingInput}));
    click(strip->banners()[1], "Check Again");
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(strip->findChild<SheetOverlay*>(), nullptr);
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
