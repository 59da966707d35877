#include "UI/ApplicationPalette.h"

#include "Support/PictureColours.h"
#include "Support/RenderToPng.h"
#include "Support/WaitFor.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/VTTheme.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

const ThemeConfig& themeNamed(const std::string& name)
{
    for (const ThemeConfig& t : ThemeConfig::themes())
        if (t.name == name) return t;
    throw std::runtime_error("no theme " + name);
}

// The tool tip on screen now; none while none shows.
QLabel* shownTip()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return static_cast<QLabel*>(w);
    return nullptr;
}

class ApplicationPaletteTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        QToolTip::hideText();
        ThemeManager::shared().setCurrentTheme(ThemeConfig::defaultTheme());
    }

    // Shows `widget`'s tip over it, a new one, and waits for it.
    QLabel* showTip(QWidget* widget)
    {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return shownTip() == nullptr; }, test::eventDeadlineMilliseconds));
        QToolTip::showText(widget->mapToGlobal(QPoint(10, 10)), widget->toolTip(), widget);
        EXPECT_TRUE(QTest::qWaitFor([] { return shownTip() != nullptr; }, test::eventDeadlineMilliseconds));
        return shownTip();
    }
};

}  // namespace

// Tool tips, also those of a control with a style sheet of its own, are drawn
// in the current theme's panel and text colours, not the platform's light
// yellow; after a theme change the open tip and every later one are in the
// new theme.
TEST_F(ApplicationPaletteTest, ToolTipsAreInTheCurrentTheme)
{
    ApplicationPalette palette;  // as the application has it
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* plain = new QPushButton(QStringLiteral("Refresh"), &window);
    plain->setToolTip(QStringLiteral("Refresh graph presets"));
    auto* styled = new QPushButton(QStringLiteral("Styled"), &window);
    styled->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid gray; }"));
    styled->setToolTip(QStringLiteral("A control with a style sheet of its own"));
    column->addWidget(plain);
    column->addWidget(styled);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::eventDeadlineMilliseconds));

    for (const char* theme : {"Apple Dark", "Ocean Blue"}) {
        SCOPED_TRACE(theme);
        QLabel* open = showTip(plain);
        ThemeManager::shared().setCurrentTheme(themeNamed(theme));
        // The tip open while the theme changes takes the new colours at once.
        EXPECT_EQ(open->palette().color(QPalette::Inactive, QPalette::ToolTipBase), VTTheme::panel());
        EXPECT_EQ(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase), VTTheme::panel());
        EXPECT_EQ(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipText), VTTheme::textMain());
        for (QPushButton* control : {plain, styled}) {
            SCOPED_TRACE(control->text().toStdString());
            QLabel* tip = showTip(control);
            ASSERT_NE(tip, nullptr);
            EXPECT_EQ(tip->text(), control->toolTip());
            const QString name = QStringLiteral("tool-tip-%1-%2").arg(QString::fromLatin1(theme), control->text());
            const QImage picture = test::renderToPng(*tip, name.toLower().replace(QLatin1Char(' '), QLatin1Char('-')));
            EXPECT_EQ(test::dominantColour(picture), VTTheme::panel());
            // Inside its one-pixel frame (drawn in the text's colour).
            EXPECT_EQ(test::lightRows(picture.copy(picture.rect().adjusted(1, 1, -1, -1))), QList<int>());
        }
    }
}

// The palette everything Qt draws starts from follows the theme while the
// application's palette lives, and is put back when it ends.
TEST_F(ApplicationPaletteTest, TheApplicationPaletteFollowsTheThemeAndIsPutBack)
{
    const QColor before = QApplication::palette().color(QPalette::Window);
    const QColor tipsBefore = QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase);
    {
        ApplicationPalette palette;
        for (const char* theme : {"Apple Dark", "Forest Green"}) {
            ThemeManager::shared().setCurrentTheme(themeNamed(theme));
            const QPalette now = QApplication::palette();
            EXPECT_EQ(now.color(QPalette::Window), VTTheme::panel()) << theme;
            EXPECT_EQ(now.color(QPalette::Base), VTTheme::panelSoft()) << theme;
            EXPECT_EQ(now.color(QPalette::Text), VTTheme::textMain()) << theme;
            EXPECT_EQ(now.color(QPalette::Highlight), VTTheme::accent()) << theme;
        }
    }
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), before);
    EXPECT_EQ(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase), tipsBefore);
}
