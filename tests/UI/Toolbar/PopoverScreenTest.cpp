#include "Infrastructure/UpdateChecker.h"
#include "Support/RectPrinting.h"
#include "Support/TwoScreens.h"
#include "Support/WaitFor.h"
#include "Support/WheelOver.h"
#include "UI/Main/ContentView.h"
#include "UI/Toolbar/InfoPopover.h"
#include "UI/Toolbar/MainToolbar.h"
#include "UI/Toolbar/PopoverFrame.h"
#include "UI/Toolbar/PresetBrowserView.h"
#include "UI/Toolbar/PresetDetailPane.h"
#include "UI/Toolbar/PresetFixture.h"
#include "UI/Toolbar/PresetListModel.h"
#include "UI/Toolbar/SymbolLabel.h"
#include "UI/Toolbar/TitleButton.h"
#include "UI/Toolbar/ToolbarButton.h"
#include "UI/WheelGuard.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace vantrel;

namespace {

// How a popover opens at its toolbar button.
enum class Opens { below, above, shorterBelow, shorterAbove };

// Their contents' own heights.
constexpr int infoHeight = 400;
constexpr int browserHeight = 480;

class PopoverScreenTest : public test::PresetFixture {
protected:
    void SetUp() override
    {
        PresetFixture::SetUp();
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the test main sets up two screens";
        window = std::make_unique<ContentView>(*engine, updates, scheduler, PermissionActions{});
        window->toolbar()->setPresetBrowserFactory(
            [this](QWidget* parent) -> QWidget* { return new PresetBrowserView(*engine, parent); });
    }

    void TearDown() override
    {
        for (QWidget* popover : window->toolbar()->popovers()) popover->close();
        window.reset();
    }

    // Shows the window at `geometry` (a window manager may put a window
    // partly off the screen: dragged down, only its top shows).
    void showAt(const QRect& geometry)
    {
        window->setGeometry(geometry);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), test::eventDeadlineMilliseconds));
        ASSERT_TRUE(test::waitFor([&] { return window->geometry() == geometry; })) << testing::PrintToString(geometry);
    }

    QWidget* openInfo()
    {
        window->toolbar()->toggleInfoPopover();
        return window->toolbar()->isInfoPopoverShown() ? window->toolbar()->infoPopover() : nullptr;
    }
    QWidget* openBrowser()
    {
        window->toolbar()->togglePresetBrowser();
        return window->toolbar()->isPresetBrowserShown() ? window->toolbar()->presetBrowser() : nullptr;
    }
    QWidget* infoButton() const { return window->toolbar()->titleButton(); }
    QWidget* browserButton() const { return window->toolbar()->button(QStringLiteral("Graph Presets")); }

    // The screen the button is on, as a person sees it: its available area
    // with the window and the popovers open on it; saved as <name>.png.
    QImage screenPicture(const QWidget* button, const QString& name) const
    {
        const QRect screen = screenOf(button)->availableGeometry();
        QImage image(screen.size(), QImage::Format_RGB32);
        image.fill(QColor(0x3b, 0x4a, 0x5a));  // a desktop backdrop
        QPainter painter(&image);
        painter.drawPixmap(window->pos() - screen.topLeft(), window->grab());
        for (QWidget* popover : window->toolbar()->popovers())
            if (popover->isVisible()) painter.drawPixmap(popover->pos() - screen.topLeft(), popover->grab());
        painter.end();
        image.save(QStringLiteral(VANTREL_TEST_ARTIFACTS) + QLatin1Char('/') + name + QStringLiteral(".png"));
        return image;
    }

    static QRect globalRect(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint()), widget->size()); }
    static QScreen* screenOf(const QWidget* widget)
    {
        QScreen* screen = QGuiApplication::screenAt(globalRect(widget).center());
        return screen ? screen : widget->screen();
    }
    // The scroll area that holds the whole content of a popover, if any.
    static QScrollArea* popoverScroll(const QWidget* popover)
    {
        const auto areas = popover->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly);
        return areas.isEmpty() ? nullptr : areas.first();
    }

    // The popover lies within the available area of its button's screen, on
    // the side expected, whole or shorter with its content scrolling.
    static void expectOpened(const QWidget* popover, const QWidget* button, int height, Opens expected)
    {
        ASSERT_NE(popover, nullptr);
        const QRect frame = popover->frameGeometry();
        const QRect screen = screenOf(button)->availableGeometry();
        const QRect at = globalRect(button);
        EXPECT_TRUE(screen.contains(frame)) << testing::PrintToString(frame) << " on "
                                            << testing::PrintToString(screen);
        if (expected == Opens::above || expected == Opens::shorterAbove)
            EXPECT_LT(frame.bottom(), at.top()) << "above the button";
        else
            EXPECT_GT(frame.top(), at.bottom()) << "below the button";
        const bool shorter = expected == Opens::shorterBelow || expected == Opens::shorterAbove;
        QScrollArea* scroll = popoverScroll(popover);
        if (shorter) {
            EXPECT_LT(frame.height(), height);
            ASSERT_NE(scroll, nullptr) << "its content scrolls";
            EXPECT_TRUE(test::waitFor([scroll] { return scroll->verticalScrollBar()->isVisible(); }));
            EXPECT_EQ(scroll->verticalScrollBar()->maximum(), height - scroll->viewport()->height());
        } else {
            EXPECT_EQ(frame.height(), height);
            if (scroll) {
                EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
            }
        }
    }

    UpdateChecker updates{QUrl(), QStringLiteral("1.0.0")};
    std::unique_ptr<ContentView> window;
    WheelGuard wheelGuard;  // as the application has it
};

}  // namespace

// Wherever the window is, on either screen, the info card and the preset
// browser open within the screen of their button: below it while there is
// room, else above it, else shorter with their content scrolling.
TEST_F(PopoverScreenTest, BothPopoversStayWithinTheScreenWhereverTheWindowIs)
{
    const QRect wide = test::wideScreen;
    const QRect small = test::smallScreen;
    const QSize big(1280, 800);
    const QSize compact(900, 560);
    struct Case {
        const char* what;
        QRect window;
        Opens info;
        Opens browser;
        const char* picture = nullptr;  // of the screen with each popover open
    };
    const Case cases[] = {
        {"wide screen, top left corner", QRect(wide.topLeft(), big), Opens::below, Opens::below},
        {"wide screen, top edge", QRect(QPoint(320, 0), big), Opens::below, Opens::below},
        {"wide screen, top right corner", QRect(QPoint(640, 0), big), Opens::below, Opens::below},
        {"wide screen, left edge", QRect(QPoint(0, 140), big), Opens::below, Opens::below},
        {"wide screen, right edge", QRect(QPoint(640, 140), big), Opens::below, Opens::below},
        {"wide screen, bottom left corner", QRect(QPoint(0, 280), big), Opens::below, Opens::below},
        {"wide screen, bottom edge", QRect(QPoint(320, 280), big), Opens::below, Opens::below},
        {"wide screen, bottom right corner", QRect(QPoint(640, 280), big), Opens::below, Opens::below},
        {"wide screen, low: its top at 750", QRect(QPoint(320, 750), big), Opens::above, Opens::above,
         "popover-above"},
        {"wide screen, only the toolbar on it", QRect(QPoint(0, 1030), big), Opens::above, Opens::above},
        {"small screen, top left corner", QRect(small.topLeft(), compact), Opens::below, Opens::below},
        {"small screen, top right corner", QRect(QPoint(small.right() + 1 - 900, 0), compact), Opens::below,
         Opens::below},
        {"small screen, bottom left corner", QRect(QPoint(small.left(), 40), compact), Opens::below, Opens::below},
        {"small screen, bottom right corner", QRect(QPoint(small.right() + 1 - 900, 40), compact), Opens::below,
         Opens::below},
        {"small screen, halfway down", QRect(QPoint(small.left(), 200), compact), Opens::shorterBelow,
         Opens::shorterBelow, "popover-shorter-below"},
        {"small screen, low", QRect(QPoint(small.left() + 60, 420), compact), Opens::above, Opens::shorterAbove,
         "popover-shorter-above"},
        // The preset button is on the small screen, the title button on the wide one.
        {"across both screens", QRect(QPoint(1500, 100), big), Opens::below, Opens::shorterBelow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showAt(c.window);
        {
            SCOPED_TRACE("the info card");
            expectOpened(openInfo(), infoButton(), infoHeight, c.info);
            if (c.picture) screenPicture(infoButton(), QString::fromLatin1(c.picture) + QStringLiteral("-info"));
            window->toolbar()->toggleInfoPopover();
        }
        {
            SCOPED_TRACE("the preset browser");
            expectOpened(openBrowser(), browserButton(), browserHeight, c.browser);
            if (c.picture) screenPicture(browserButton(), QString::fromLatin1(c.picture) + QStringLiteral("-presets"));
            window->toolbar()->togglePresetBrowser();
        }
    }
}

// Made shorter, the preset browser scrolls with the wheel over any part of
// it that does not scroll itself, and its last controls work: a preset
// picked in the list opens with "Open Graph" at the bottom of its details.
TEST_F(PopoverScreenTest, AShorterBrowserScrollsToOpenGraph)
{
    writePreset(QStringLiteral("Mine.json"), graph("Mine", 1));
    writePreset(QStringLiteral("Other.json"), graph("Other graph", 3));
    ASSERT_TRUE(engine->loadFlow(presetFile(QStringLiteral("Mine.json")), true));
    showAt(QRect(QPoint(test::smallScreen.left(), 200), QSize(900, 560)));
    QPointer<QWidget> popover = openBrowser();
    ASSERT_NE(popover, nullptr);
    QScrollArea* scroll = popoverScroll(popover);
    ASSERT_NE(scroll, nullptr);
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_TRUE(test::waitFor([bar] { return bar->isVisible() && bar->maximum() > 0; }));
    auto* browser = popover->findChild<PresetBrowserView*>();
    ASSERT_NE(browser, nullptr);

    // Pick the other preset in the list, at the top.
    QListView* list = browser->list();
    int other = -1;
    for (int row = 0; row < browser->listModel()->rowCount(); ++row)
        if (browser->listModel()->rowAt(row).preset.name == QStringLiteral("Other")) other = row;
    ASSERT_GE(other, 0);
    const QModelIndex index = browser->listModel()->index(other);
    ASSERT_TRUE(test::waitFor([&] { return !list->visualRect(index).isEmpty(); }));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    ASSERT_EQ(browser->detailPane()->titleText(), "Other");

    QAbstractButton* open = browser->detailPane()->button(QStringLiteral("Open Graph"));
    ASSERT_NE(open, nullptr);
    const auto shown = [&] {
        return scroll->viewport()->rect().contains(QRect(open->mapTo(scroll->viewport(), QPoint()), open->size()));
    };
    ASSERT_FALSE(shown()) << "below what the shorter popover shows at first";
    screenPicture(browserButton(), QStringLiteral("popover-shorter-open-graph-hidden"));

    // The wheel over the header, which does not scroll itself, scrolls the
    // popover down to the button.
    QWidget* title = nullptr;
    for (SymbolLabel* label : browser->findChildren<SymbolLabel*>())
        if (label->text() == QStringLiteral("Graph Presets")) title = label;
    ASSERT_NE(title, nullptr);
    for (int notch = 0; notch < 20 && !shown(); ++notch) {
        const int before = bar->value();
        ASSERT_TRUE(test::wheelOver(title)) << "the header stays in view";
        ASSERT_GT(bar->value(), before) << "the wheel scrolls the popover";
    }
    ASSERT_TRUE(shown());
    EXPECT_EQ(browser->detailPane()->titleText(), "Other") << "the wheel picks nothing";
    screenPicture(browserButton(), QStringLiteral("popover-shorter-open-graph-shown"));

    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(engine->graph().name, "Other graph");
    EXPECT_EQ(engine->activePresetPath(), presetFile(QStringLiteral("Other.json")));
    EXPECT_TRUE(test::waitFor([&] { return !popover || !popover->isVisible(); })) << "opening closes the popover";
}

// The wheel over a control of a shorter popover that does not have the
// keyboard (the browser's sort picker in its header) scrolls the popover and
// leaves the control's value as it was.
TEST_F(PopoverScreenTest, TheWheelOverTheControlsOfAShorterPopoverScrollsIt)
{
    writePreset(QStringLiteral("Mine.json"), graph("Mine", 1));
    showAt(QRect(QPoint(test::smallScreen.left(), 200), QSize(900, 560)));
    QWidget* popover = openBrowser();
    ASSERT_NE(popover, nullptr);
    QScrollArea* scroll = popoverScroll(popover);
    ASSERT_NE(scroll, nullptr);
    ASSERT_TRUE(test::waitFor([scroll] { return scroll->verticalScrollBar()->maximum() > 0; }));
    const test::WheelRound round = test::wheelOverEveryValueControl(popover);
    EXPECT_GT(round.controls, 0);
    EXPECT_GT(round.scrolled, 0) << "the popover scrolls under its controls";
}
