#include "TavlinTheme/ViewModifiers/ThemeEnvironment.h"
#include "TavlinTheme/ViewModifiers/ThemedViewModifiers.h"

#include "TavlinTheme/Feels/MinimalFeel.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

using namespace tavlin;

TEST(ThemedViewModifiers, WithoutAThemeTheMinimalTavlinContainerIsDrawn)
{
    QWidget widget;
    const Theme theme = ThemeEnvironment::theme(&widget);
    EXPECT_EQ(theme.look().palette(), Theme::tavlin().look().palette());
    const ContainerDecoration d = themedContainerDecoration(theme);
    EXPECT_EQ(d, MinimalFeel().applyToContainer(Theme::tavlin().look()));
    EXPECT_EQ(d.cornerRadius, 8);
}

TEST(ThemedViewModifiers, TheVariantSwitchDecidesForEverythingBeneathIt)
{
    QWidget parent;
    auto* child = new QWidget(&parent);
    auto* grandchild = new QWidget(child);
    ThemeEnvironment::setVariant(&parent, TavlinVariant::neumorphic);
    const Theme beneath = ThemeEnvironment::theme(grandchild);
    const ButtonDecoration pressed = themedButtonDecoration(beneath, true);
    ASSERT_TRUE(pressed.wash);
    EXPECT_GT(pressed.wash->fill.alpha(), 0);
    EXPECT_EQ(pressed.wash->blurRadius, 10);
    const ButtonDecoration released = themedButtonDecoration(beneath, false);
    EXPECT_TRUE(!released.wash || released.wash->fill.alpha() == 0) << "released: no glow";
    EXPECT_TRUE(released.animation) << "it still springs back";

    // A theme set lower down wins beneath it.
    ThemeEnvironment::setTheme(child, Theme::ocean());
    EXPECT_EQ(ThemeEnvironment::theme(grandchild).look().palette(), Theme::ocean().look().palette());
    EXPECT_EQ(ThemeEnvironment::theme(&parent).look().palette(), Theme::tavlinNeumorphic().look().palette());
}

TEST(ThemeEnvironmentValues, ApplicatorAndRenderActivityReachEverythingBeneath)
{
    QWidget root;
    auto* canvas = new QWidget(&root);
    auto* card = new QWidget(canvas);
    auto* sidebar = new QWidget(&root);

    // Defaults: an applicator of the default theme, no navigation.
    EXPECT_EQ(ThemeEnvironment::themeApplicator(card).dynamicColors().palette(), Theme::tavlin().look().palette());
    EXPECT_EQ(ThemeEnvironment::tavlinRenderActivity(card), TavlinRenderActivity{});

    ThemeEnvironment::setThemeApplicator(&root, ThemeApplicator(Theme::ocean()));
    ThemeEnvironment::tavlinRenderActivity(canvas, true);
    EXPECT_EQ(ThemeEnvironment::themeApplicator(card).dynamicColors().palette(), Theme::ocean().look().palette());
    EXPECT_EQ(ThemeEnvironment::themeApplicator(card).textSecondaryWithOpacity(), Theme::ocean().look().textSecondary());
    EXPECT_TRUE(ThemeEnvironment::tavlinRenderActivity(card).isCanvasNavigating);
    EXPECT_FALSE(ThemeEnvironment::tavlinRenderActivity(sidebar).isCanvasNavigating) << "only beneath the canvas";

    // Each value is found on its own: a theme set lower down leaves the
    // applicator and the activity as they were.
    ThemeEnvironment::setTheme(card, Theme::neon());
    EXPECT_EQ(ThemeEnvironment::themeApplicator(card).dynamicColors().palette(), Theme::ocean().look().palette());
    EXPECT_TRUE(ThemeEnvironment::tavlinRenderActivity(card).isCanvasNavigating);

    ThemeEnvironment::tavlinRenderActivity(canvas, false);
    EXPECT_FALSE(ThemeEnvironment::tavlinRenderActivity(card).isCanvasNavigating);
}

TEST(ThemeEnvironmentValues, OnChangeCallsWithEachNewValueButNotTheFirst)
{
    QWidget widget;
    std::vector<int> seen;
    const auto record = [&seen](const int& value) { seen.push_back(value); };
    tavlinOnChange(&widget, 1, record);  // the value it starts from
    tavlinOnChange(&widget, 1, record);
    tavlinOnChange(&widget, 2, record);
    tavlinOnChange(&widget, 2, record);
    tavlinOnChange(&widget, 1, record);
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));

    // Values of another type are watched apart.
    std::vector<TavlinRenderActivity> activities;
    tavlinOnChange(&widget, TavlinRenderActivity{}, [&](const TavlinRenderActivity& a) { activities.push_back(a); });
    tavlinOnChange(&widget, TavlinRenderActivity{true}, [&](const TavlinRenderActivity& a) { activities.push_back(a); });
    EXPECT_EQ(activities, std::vector<TavlinRenderActivity>{TavlinRenderActivity{true}});
    EXPECT_EQ(seen.size(), 2u);
}

TEST(ThemedViewModifiers, SurfaceTextAndAccentColours)
{
    const Theme& t = Theme::darkPro();
    using S = ThemedSurface::SurfaceStyle;
    EXPECT_EQ(ThemedSurface::background(t, S::primary), t.look().surface());
    EXPECT_EQ(ThemedSurface::background(t, S::secondary), t.look().surfaceSecondary());
    EXPECT_EQ(ThemedSurface::background(t, S::elevated), t.look().surfaceElevated());
    EXPECT_EQ(ThemedSurface::background(t, S::pressed), t.look().surfacePressed());
    EXPECT_EQ(ThemedSurface::foreground(t), t.look().textPrimary());

    using T = ThemedText::TextStyle;
    EXPECT_EQ(ThemedText::foreground(t, T::primary), t.look().textPrimary());
    EXPECT_EQ(ThemedText::foreground(t, T::secondary), t.look().textSecondary());
    EXPECT_EQ(ThemedText::foreground(t, T::tertiary), t.look().textTertiary());
    EXPECT_EQ(ThemedText::foreground(t, T::disabled), t.look().textDisabled());

    EXPECT_EQ(ThemedAccent::foreground(t, true), t.look().accent());
    EXPECT_EQ(ThemedAccent::foreground(t, false), t.look().accentSecondary());
}

TEST(ThemedViewModifiers, WidgetShorthandsApplyTheColours)
{
    QWidget root;
    ThemeEnvironment::setTheme(&root, Theme::sunset());
    auto* surface = new QWidget(&root);
    themedSurface(surface, ThemedSurface::SurfaceStyle::secondary);
    EXPECT_EQ(surface->palette().color(QPalette::Window), Theme::sunset().look().surfaceSecondary());
    EXPECT_EQ(surface->palette().color(QPalette::WindowText), Theme::sunset().look().textPrimary())
        << "a secondary surface still takes the primary text colour";
    auto* accent = new QLabel(QStringLiteral("Accent"), &root);
    themedAccent(accent, false);
    EXPECT_EQ(accent->palette().color(QPalette::WindowText), Theme::sunset().look().accentSecondary());
    auto* active = new QLabel(QStringLiteral("Active"), &root);
    themedInteractive(active, true);
    EXPECT_EQ(active->palette().color(QPalette::WindowText), Theme::sunset().look().interactiveHover());
}

TEST(ThemedViewModifiers, RenderedContainersOfBothFeels)
{
    QWidget root;
    root.resize(360, 240);
    QPalette black = root.palette();
    black.setColor(QPalette::Window, Qt::black);
    root.setPalette(black);
    root.setAutoFillBackground(true);
    auto* column = new QVBoxLayout(&root);
    std::vector<QWidget*> boxes;
    for (TavlinVariant variant : allTavlinVariants) {
        auto* box = new QWidget(&root);
        ThemeEnvironment::setVariant(box, variant);
        themedContainer(box);
        auto* row = new QVBoxLayout(box);
        auto* label = new QLabel(QString::fromUtf8(rawValue(variant).data()), box);
        themedText(label, ThemedText::TextStyle::primary);
        row->addWidget(label);
        column->addWidget(box);
        boxes.push_back(box);
    }
    QDir().mkpath(QStringLiteral(VANTREL_TEST_ARTIFACTS));
    const QImage picture = root.grab().toImage();
    picture.save(QStringLiteral(VANTREL_TEST_ARTIFACTS) + "/themed-containers.png");

    // A point of each box away from its label and its edges, and one 4
    // pixels in from its top-left corner.
    const auto inside = [&](int i) {
        const QRect box = boxes[static_cast<std::size_t>(i)]->geometry();
        return QColor(picture.pixel(box.right() - box.width() / 4, box.center().y()));
    };
    const auto corner = [&](int i) {
        const QRect box = boxes[static_cast<std::size_t>(i)]->geometry();
        return QColor(picture.pixel(box.left() + 4, box.top() + 4));
    };
    const QColor minimal = inside(0), enhanced = inside(1), neumorphic = inside(2);
    // The minimal feel fills with the look's `backgroundPrimary` at 0.8.
    const QColor fill = Theme::tavlin().look().backgroundPrimary();
    EXPECT_NEAR(minimal.red(), fill.red() * fill.alphaF() * 0.8, 2);
    EXPECT_NEAR(minimal.green(), fill.green() * fill.alphaF() * 0.8, 2);
    EXPECT_NEAR(minimal.blue(), fill.blue() * fill.alphaF() * 0.8, 2);
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // Corners of radius 8 in the minimal feel reach that point; those of
    // radius 16 in the neumorphic feel, with the same look, leave it to the
    // shadows.
    EXPECT_LT(distance(corner(0), minimal), 8) << "the minimal corner is filled";
    EXPECT_GT(distance(corner(2), neumorphic), 40) << "the neumorphic corner is not";
    EXPECT_NE(neumorphic, minimal) << "the feel decides the fill";
    EXPECT_GT(distance(enhanced, neumorphic), 6) << "the look decides its colours";
}
