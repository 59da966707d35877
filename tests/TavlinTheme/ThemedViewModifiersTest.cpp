#include "TavlinTheme/ViewModifiers/ThemeEnvironment.h"
#include "TavlinTheme/ViewModifiers/ThemedViewModifiers.h"

#include "TavlinTheme/Feels/MinimalFeel.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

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
    root.resize(360, 200);
    auto* column = new QVBoxLayout(&root);
    for (TavlinVariant variant : allTavlinVariants) {
        auto* box = new QWidget(&root);
        ThemeEnvironment::setVariant(box, variant);
        themedContainer(box);
        auto* row = new QVBoxLayout(box);
        auto* label = new QLabel(QString::fromUtf8(rawValue(variant).data()), box);
        themedText(label, ThemedText::TextStyle::primary);
        row->addWidget(label);
        column->addWidget(box);
    }
    QDir().mkpath(QStringLiteral(VANTREL_TEST_ARTIFACTS));
    root.grab().save(QStringLiteral(VANTREL_TEST_ARTIFACTS) + "/themed-containers.png");
}
