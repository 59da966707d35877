// The permission guide is a sheet of the window in the application's theme,
// and what the window's buttons could not open is said in the window.
#include "UI/Main/PermissionGuideSheet.h"

#include "Platform/Memory/MemoryUrlOpener.h"
#include "Platform/Platform.h"
#include "UI/Main/BannerStrip.h"
#include "UI/Main/BannerView.h"
#include "UI/Main/ContentView.h"
#include "UI/Main/SaveToastView.h"
#include "UI/Main/ShellFixture.h"
#include "UI/Main/WindowPicture.h"
#include "UI/Toolbar/MainToolbar.h"
#include "UI/Toolbar/SheetOverlay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>

using namespace vantrel;

namespace {

class PermissionGuideSheetTest : public test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        PermissionActions actions;
        actions.checkSendingInput = [this] {
            ++checks;
            return sendingWorks;
        };
        actions.openHelp = [this](PermissionHelpTopic topic) {
            opened.push_back(topic);
            return helpFailure;
        };
        view = std::make_unique<ContentView>(*engine, *updates, scheduler, actions);
        view->resize(1100, 720);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get(), test::eventDeadlineMilliseconds));
    }
    void TearDown() override { static_cast<MemoryUrlOpener&>(Platform::urlOpener()).openSucceeds = true; }

    void click(const QString& bannerTitle, const QString& label)
    {
        for (BannerView* banner : view->bannerStrip()->banners())
            if (banner->title() == bannerTitle) {
                QAbstractButton* button = banner->button(label);
                ASSERT_NE(button, nullptr) << label.toStdString();
                button->click();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return;
            }
        FAIL() << "no banner " << bannerTitle.toStdString();
    }

    // The sheet over the window now, if any.
    SheetOverlay* sheet() const
    {
        for (auto* overlay : view->findChildren<SheetOverlay*>(Qt::FindDirectChildrenOnly))
            if (overlay->isVisible()) return overlay;
        return nullptr;
    }
    PermissionGuideSheet* guide() const
    {
        return sheet() ? qobject_cast<PermissionGuideSheet*>(sheet()->card()) : nullptr;
    }
    static QStringList buttonsLeftToRight(QWidget* card)
    {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : card->findChildren<QAbstractButton*>())
            if (b->isVisible()) buttons << b;
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        QStringList texts;
        for (QAbstractButton* b : buttons) texts << b->text();
        return texts;
    }
    static QStringList labelTexts(QWidget* card)
    {
        QStringList texts;
        for (QLabel* label : card->findChildren<QLabel*>())
            if (label->isVisible()) texts << label->text();
        return texts;
    }
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    int checks = 0;
    bool sendingWorks = false;
    std::optional<QString> helpFailure;
    std::vector<PermissionHelpTopic> opened;
    std::unique_ptr<ContentView> view;
};

}  // namespace

TEST_F(PermissionGuideSheetTest, CheckingAgainWhileSendingInputIsUnavailableGuidesInASheetOfTheWindow)
{
    missing = {SystemPermissionIssue::accessibility};
    engine->refreshSystemPermissions();
    click(BannerStrip::sendingInputTitle, "Check Again");
    EXPECT_EQ(checks, 1);
    ASSERT_NE(guide(), nullptr);
    // In the window, in its theme: no light dialog of the system's own.
    EXPECT_FALSE(sheet()->isWindow());
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<QMessageBox*>(top), nullptr);
    EXPECT_EQ(guide()->title(), "Sending Input Needs XTEST");
    EXPECT_EQ(labelTexts(guide()), QStringList({PermissionGuideSheet::guideTitle, PermissionGuideSheet::guideMessage}));
    EXPECT_EQ(buttonsLeftToRight(guide()), QStringList({"Close", "Check Again", "Open Help"}));
    EXPECT_TRUE(guide()->actionButton()->hasFocus()) << "Space opens the help";
    EXPECT_FALSE(view->bannerStrip()->isEnabled()) << "the window beneath waits for the sheet";
    settle();
    test::windowPicture(*view, "permission-guide-sheet");

    // Checked again and still unavailable: the guide stays and says so.
    guide()->checkAgainButton()->click();
    settle();
    EXPECT_EQ(checks, 2);
    ASSERT_NE(guide(), nullptr);
    EXPECT_TRUE(guide()->statusLabel()->isVisible());
    EXPECT_EQ(guide()->statusLabel()->text(), "Checked again: sending input is still unavailable.");
    EXPECT_GE(guide()->height(), guide()->sizeHint().height()) << "the card grew by the line";
    test::windowPicture(*view, "permission-guide-checked-again");

    // XTEST is there now: the guide gives way to a sheet that says so.
    sendingWorks = true;
    missing.clear();
    guide()->checkAgainButton()->click();
    settle();
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(guide(), nullptr);
    EXPECT_EQ(labelTexts(sheet()->card()), QStringList({"Sending Input Works", PermissionGuideSheet::worksMessage}));
    EXPECT_EQ(buttonsLeftToRight(sheet()->card()), QStringList({"OK"}));
    EXPECT_TRUE(view->bannerStrip()->isHidden());
    test::windowPicture(*view, "permission-guide-works");
    static_cast<SheetCard*>(sheet()->card())->actionButton()->click();
    settle();
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_TRUE(view->toolbar()->isEnabled());
}

TEST_F(PermissionGuideSheetTest, CheckingAgainWhenSendingInputWorksShowsNoGuide)
{
    missing = {SystemPermissionIssue::accessibility};
    engine->refreshSystemPermissions();
    sendingWorks = true;
    missing.clear();
    click(BannerStrip::sendingInputTitle, "Check Again");
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_TRUE(view->bannerStrip()->isHidden());
}

TEST_F(PermissionGuideSheetTest, TheGuideClosesWithCloseOrEscapeAndOpensTheHelp)
{
    missing = {SystemPermissionIssue::accessibility};
    engine->refreshSystemPermissions();
    click(BannerStrip::sendingInputTitle, "Check Again");
    ASSERT_NE(guide(), nullptr);
    guide()->cancelButton()->click();
    settle();
    EXPECT_EQ(sheet(), nullptr);

    click(BannerStrip::sendingInputTitle, "Check Again");
    ASSERT_NE(guide(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(sheet(), nullptr);

    click(BannerStrip::sendingInputTitle, "Check Again");
    ASSERT_NE(guide(), nullptr);
    guide()->actionButton()->click();
    settle();
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_EQ(opened, std::vector{PermissionHelpTopic::sendingInput});
    EXPECT_TRUE(view->saveToastView()->isHidden()) << "the page opened: nothing to say";
}

// When the desktop has no handler, the window says so where it says what it
// could not save: the toast under the toolbar.
TEST_F(PermissionGuideSheetTest, AHelpPageOrDownloadPageThatDoesNotOpenIsSaidInTheWindow)
{
    const QString why = QStringLiteral("No application on this desktop opens it. The page is /tmp/help.html.");
    struct Case {
        const char* what;
        std::function<void()> press;
        QString message;
        QString detail;
    };
    missing = {SystemPermissionIssue::accessibility, SystemPermissionIssue::inputMonitoring};
    engine->refreshSystemPermissions();
    announceUpdate();
    static_cast<MemoryUrlOpener&>(Platform::urlOpener()).openSucceeds = false;
    helpFailure = why;
    const std::vector<Case> cases{
        {"sending input's help", [&] { click(BannerStrip::sendingInputTitle, "Open Help"); },
         "Couldn't open the help page", why},
        {"watching input's help", [&] { click(BannerStrip::watchingInputTitle, "Open Help"); },
         "Couldn't open the help page", why},
        {"the guide's help",
         [&] {
             click(BannerStrip::sendingInputTitle, "Check Again");
             ASSERT_NE(guide(), nullptr);
             guide()->actionButton()->click();
         },
         "Couldn't open the help page", why},
        {"the update's download page", [&] { click("New Version Available", "Download"); },
         "Couldn't open the download page",
         "No application on this desktop opens web links."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.press();
        settle();
        EXPECT_EQ(sheet(), nullptr);
        EXPECT_TRUE(view->saveToastView()->isVisible());
        EXPECT_EQ(view->saveToastView()->messageText(), c.message);
        EXPECT_EQ(view->saveToastView()->detailText(), c.detail);
    }
    test::windowPicture(*view, "download-page-not-opened");
}
