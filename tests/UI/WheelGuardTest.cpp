#include "UI/WheelGuard.h"

#include "Support/WheelOver.h"
#include "UI/SegmentedPicker.h"

#include "Support/WaitFor.h"

#include <QComboBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vantrel::test {
namespace {

// A panel that scrolls, holding one control of each kind the rule covers
// between tall spacers, in a window of its own.
class WheelGuardTest : public ::testing::Test {
protected:
    void build()
    {
        window = std::make_unique<QWidget>();
        auto* outer = new QVBoxLayout(window.get());
        area = new QScrollArea;
        area->setWidgetResizable(true);
        outer->addWidget(area);
        auto* page = new QWidget;
        column = new QVBoxLayout(page);
        auto* editable = new QComboBox;
        editable->setEditable(true);
        editable->addItems({"0", "1", "2"});
        editable->setCurrentIndex(1);
        auto* menu = new QComboBox;
        menu->addItems({"Up", "Right", "Down"});
        menu->setCurrentIndex(1);
        auto* spin = new QSpinBox;
        spin->setValue(5);
        auto* decimal = new QDoubleSpinBox;
        decimal->setValue(5);
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setValue(50);
        auto* dial = new QDial;
        dial->setValue(50);
        controls = {menu, editable, spin, decimal, slider, dial, new SegmentedPicker({"One", "Two"})};
        for (QWidget* control : controls) {
            column->addSpacing(200);
            column->addWidget(control);
        }
        column->addSpacing(200);
        area->setWidget(page);
        window->resize(300, 400);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), test::eventDeadlineMilliseconds));
    }

    std::unique_ptr<QWidget> window;
    QScrollArea* area = nullptr;
    QVBoxLayout* column = nullptr;
    std::vector<QWidget*> controls;
};

TEST_F(WheelGuardTest, WithoutFocusNoControlTakesTheWheelAndThePanelScrolls)
{
    WheelGuard guard;
    build();
    const WheelRound round = wheelOverEveryValueControl(window.get());
    EXPECT_EQ(round.controls, static_cast<int>(controls.size()));
    EXPECT_EQ(round.scrolled, round.controls);
}

TEST_F(WheelGuardTest, ControlsMadeBeforeTheGuardAndAddedLaterAreCoveredToo)
{
    build();
    WheelGuard guard;
    auto* later = new QComboBox;
    later->addItems({"a", "b", "c"});
    column->addWidget(later);
    later->show();
    const WheelRound round = wheelOverEveryValueControl(window.get());
    EXPECT_EQ(round.controls, static_cast<int>(controls.size()) + 1);
}

TEST_F(WheelGuardTest, AFocusedControlStillTakesTheWheel)
{
    WheelGuard guard;
    build();
    for (QWidget* control : controls) {
        if (qobject_cast<SegmentedPicker*>(control)) continue;  // takes no wheel of its own
        area->ensureWidgetVisible(control);
        control->setFocus();
        ASSERT_TRUE(control->hasFocus()) << describe(control);
        const QString before = shownValue(control);
        const int scrolled = area->verticalScrollBar()->value();
        ASSERT_TRUE(wheelOver(control, -120)) << describe(control);
        EXPECT_NE(shownValue(control), before) << describe(control);
        EXPECT_EQ(area->verticalScrollBar()->value(), scrolled) << describe(control);
    }
}

TEST_F(WheelGuardTest, AControlThatNeverTakesTheFocusKeepsItsWheel)
{
    WheelGuard guard;
    build();
    auto* palette = new QSlider(Qt::Horizontal);  // as on an overlay that never takes the focus
    palette->setFocusPolicy(Qt::NoFocus);
    palette->setValue(50);
    column->addWidget(palette);
    palette->show();
    area->ensureWidgetVisible(palette);
    ASSERT_TRUE(wheelOver(palette, -120));
    EXPECT_NE(palette->value(), 50);
}

TEST_F(WheelGuardTest, ScrollBarsAndPlainWidgetsAreNotValueControls)
{
    QScrollBar bar;
    QWidget plain;
    QSlider slider;
    EXPECT_FALSE(WheelGuard::isValueControl(&bar));
    EXPECT_FALSE(WheelGuard::isValueControl(&plain));
    EXPECT_TRUE(WheelGuard::isValueControl(&slider));
    WheelGuard::markValueControl(&plain);
    EXPECT_TRUE(WheelGuard::isValueControl(&plain));
}

}  // namespace
}  // namespace vantrel::test
