#include "UI/Welcome/WelcomeSplashView.h"

#include "Infrastructure/AppStorageKeys.h"
#include "Support/LogCapture.h"
#include "Support/RenderToPng.h"
#include "UI/Toolbar/SheetOverlay.h"
#include "UI/Welcome/WelcomeSheet.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLoggingCategory>
#include <QAbstractButton>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace vantrel {
namespace {

class WelcomeSplashViewTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QSettings defaults{folder.filePath(QStringLiteral("Vantrel.conf")), QSettings::IniFormat};
    WelcomeSplashView card{defaults};
};

TEST_F(WelcomeSplashViewTest, GetStartedStoresTheSwitchAndClosesTheCard)
{
    card.show();
    QSignalSpy presented(&card, &WelcomeSplashView::presentedChanged);
    EXPECT_TRUE(card.dontShowAgain());
    QTest::mouseClick(card.findChild<QAbstractButton*>(QStringLiteral("Get Started")), Qt::LeftButton);
    EXPECT_TRUE(defaults.value(AppStorageKeys::hasSeenWelcome).toBool());
    EXPECT_FALSE(card.isPresented());
    ASSERT_EQ(presented.size(), 1);

    // A new card with the switch turned off replaces the earlier true.
    WelcomeSplashView again(defaults);
    again.show();
    QTest::mouseClick(again.findChild<QCheckBox*>(QStringLiteral("Don't show again")), Qt::LeftButton);
    EXPECT_FALSE(again.dontShowAgain());
    QTest::mouseClick(again.findChild<QAbstractButton*>(QStringLiteral("Get Started")), Qt::LeftButton);
    ASSERT_TRUE(defaults.contains(AppStorageKeys::hasSeenWelcome));
    EXPECT_FALSE(defaults.value(AppStorageKeys::hasSeenWelcome).toBool());
}

TEST_F(WelcomeSplashViewTest, ClosingTheCardAnotherWayStoresNothing)
{
    card.show();
    card.setPresented(false);
    card.close();
    EXPECT_FALSE(defaults.contains(AppStorageKeys::hasSeenWelcome));
}

TEST_F(WelcomeSplashViewTest, TheApplicationIconOrElseTheSymbolShowsAt72)
{
    const QPixmap icon = WelcomeSplashView::iconImage();
    EXPECT_EQ(icon.size(), QSize(72, 72));
    EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("icon"))->size(), QSize(72, 72));
    // The application's icon, not the symbol that stands in for a missing one.
    const QPixmap symbol = WelcomeSplashView::iconImage(QPixmap());
    EXPECT_EQ(symbol.size(), QSize(72, 72));
    EXPECT_NE(icon.toImage(), symbol.toImage());
}

TEST_F(WelcomeSplashViewTest, LongHowToLinesWrapBesideTheirBullet)
{
    card.resize(480, card.heightForWidth(480));
    card.show();
    QTest::qWait(20);
    const auto bullets = card.findChildren<QWidget*>(QStringLiteral("bullet"));
    ASSERT_EQ(bullets.size(), 4);
    for (QWidget* bullet : bullets) {
        const auto labels = bullet->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 2);
        // The text starts right of the bullet and keeps its full height.
        EXPECT_GT(labels[1]->x(), labels[0]->x() + labels[0]->width() - 1);
        EXPECT_GE(labels[1]->height(), labels[1]->heightForWidth(labels[1]->width()));
    }
    EXPECT_FALSE(test::renderToPng(card, QStringLiteral("welcome-splash")).isNull());
}

// The state report names each sheet as it is shown and done with; the
// welcome card's lines read "shown: " with nothing after it.
TEST_F(WelcomeSplashViewTest, TheStateReportNamesTheWelcomeSheet)
{
    QLoggingCategory::setFilterRules(QStringLiteral("vantrel.sheet.debug=true"));
    const auto rulesBack = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    test::LogCapture log;
    test::LogCapture::lines().clear();
    QWidget host;
    host.resize(800, 600);
    host.show();
    QPointer<SheetOverlay> sheet = WelcomeSheet::present(&host, defaults);
    ASSERT_TRUE(sheet);
    auto* welcome = qobject_cast<WelcomeSplashView*>(sheet->card());
    ASSERT_NE(welcome, nullptr);
    QTest::mouseClick(welcome->getStartedButton(), Qt::LeftButton);
    EXPECT_EQ(test::LogCapture::lines().join('\n').toStdString(), "shown: Welcome to Vantrel\ndone: Welcome to Vantrel");
}

}  // namespace
}  // namespace vantrel
