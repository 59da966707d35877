#include "UI/Settings/ThemeEditorView.h"

#include "Support/RenderToPng.h"
#include "UI/Inspector/EditableNumberTextField.h"
#include "UI/Settings/ColorPickerButton.h"
#include "UI/Settings/ColorSwatch.h"
#include "UI/Settings/ThemeColorSection.h"
#include "UI/Theme/ThemeManager.h"
#include "Support/WaitFor.h"
#include "UI/WheelGuard.h"
#include "Support/WheelOver.h"

#include <QColorDialog>
#include <QFile>
#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vantrel {
namespace {

const ThemeConfig& builtIn(const std::string& name)
{
    for (const auto& theme : ThemeConfig::themes())
        if (theme.name == name) return theme;
    throw std::runtime_error("no such theme");
}

class ThemeEditorViewTest : public ::testing::Test {
protected:
    // The editor works on the application's manager, as the views' colours
    // do; every test starts from "Apple Dark".
    static ThemeManager& resetThemes()
    {
        ThemeManager& manager = ThemeManager::shared();
        QFile::remove(manager.themesDirectory() + QStringLiteral("/current.json"));
        manager.setCurrentTheme(ThemeConfig::defaultTheme());
        return manager;
    }

    void SetUp() override
    {
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor, test::eventDeadlineMilliseconds));
    }

    EditableNumberTextField* field(const char* section, const char* name)
    {
        auto* box = editor.findChild<ThemeColorSection*>(QString::fromLatin1(section));
        if (!box) return editor.findChild<EditableNumberTextField*>(QString::fromLatin1(name));
        return box->findChild<EditableNumberTextField*>(QString::fromLatin1(name));
    }

    // Types into a field as a user would and finishes with Return.
    static void type(EditableNumberTextField* field, const char* text)
    {
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    const ThemeConfig::ColorSet& colors() const { return themes.currentTheme().colors; }

    WheelGuard wheelGuard;  // as the application has it
    ThemeManager& themes = resetThemes();
    ThemeEditorView editor{themes};
};

TEST_F(ThemeEditorViewTest, TheWheelOverItsNumberFieldsScrollsTheEditorAndChangesNoColour)
{
    editor.resize(editor.width(), 360);  // short, so that the editor scrolls
    QApplication::processEvents();
    const ThemeConfig::ColorSet before = colors();
    const test::WheelRound round = test::wheelOverEveryValueControl(&editor);
    EXPECT_GE(round.controls, 4);  // a colour's red, green, blue and opacity at least
    EXPECT_GT(round.scrolled, 0);
    EXPECT_EQ(colors(), before);
    EXPECT_FALSE(QFile::exists(themes.themesDirectory() + QStringLiteral("/current.json")));
}

TEST_F(ThemeEditorViewTest, ColourNumbersAreLimitedAndShownIn255ths)
{
    struct Case {
        const char* name;
        const char* typed;
        double stored;
        const char* shown;
    };
    const Case cases[] = {
        {"R:", "300", 1.0, "255"},  {"R:", "-5", 0.0, "0"},      {"G:", "128", 128.0 / 255, "128"},
        {"A:", "1.7", 1.0, "1.00"}, {"A:", "-0.3", 0.0, "0.00"}, {"A:", "0.456", 0.456, "0.46"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.typed);
        EditableNumberTextField* f = field("Accent", c.name);
        type(f, c.typed);
        const auto& accent = colors().accent;
        const double stored = c.name[0] == 'R' ? accent.red : c.name[0] == 'G' ? accent.green : accent.opacity;
        EXPECT_DOUBLE_EQ(stored, c.stored);
        EXPECT_EQ(f->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(ThemeEditorViewTest, AComponentOfPointThreeShows76AndStoring76KeepsIt)
{
    themes.setCurrentTheme(builtIn("Forest Green"));
    EditableNumberTextField* red = field("Border Subtle", "R:");
    EXPECT_EQ(red->text(), QStringLiteral("76"));
    EXPECT_EQ(field("Border Subtle", "A:")->text(), QStringLiteral("0.20"));
    type(red, "76");
    EXPECT_DOUBLE_EQ(colors().borderSubtle.red, 76.0 / 255);
    EXPECT_EQ(red->text(), QStringLiteral("76"));
}

TEST_F(ThemeEditorViewTest, EditsReachTheCurrentThemeAtOnce)
{
    QSignalSpy changes(&themes, &ThemeManager::currentThemeChanged);
    EditableNumberTextField* blue = field("Background", "B:");
    blue->setFocus();
    blue->selectAll();
    QTest::keyClicks(blue, "200");  // no Return: every keystroke already counts
    EXPECT_DOUBLE_EQ(colors().background.blue, 200.0 / 255);
    EXPECT_GE(changes.size(), 3);
    auto* swatch = editor.findChild<ThemeColorSection*>(QStringLiteral("Background"))->swatch();
    EXPECT_EQ(swatch->color().blue(), 200);
}

TEST_F(ThemeEditorViewTest, EffectValuesAreTakenAsEntered)
{
    type(field("", "Inner Shadow Radius:"), "20");
    EXPECT_EQ(themes.currentTheme().effects.innerShadowRadius, 20);
    EXPECT_EQ(field("", "Inner Shadow Radius:")->text(), QStringLiteral("20.00"));
    type(field("", "Card Shadow Opacity:"), "-3.5");
    EXPECT_EQ(themes.currentTheme().effects.cardShadowOpacity, -3.5);
    // Text that is no finite number leaves the value alone.
    type(field("", "Outer Glow Radius:"), "inf");
    EXPECT_EQ(themes.currentTheme().effects.outerGlowRadius, 4);
    EXPECT_EQ(field("", "Outer Glow Radius:")->text(), QStringLiteral("4.00"));
}

TEST_F(ThemeEditorViewTest, APickedColourIsStoredAsSrgbWithOpacity)
{
    auto* section = editor.findChild<ThemeColorSection*>(QStringLiteral("Text Muted"));
    ASSERT_NE(section, nullptr);
    // Through the picker's own dialog, as a user picks.
    QTest::mouseClick(section->picker(), Qt::LeftButton);
    QColorDialog* dialog = section->picker()->dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentColor(QColor::fromHsv(120, 255, 255));
    dialog->accept();
    EXPECT_DOUBLE_EQ(colors().textMuted.red, 0);
    EXPECT_DOUBLE_EQ(colors().textMuted.green, 1);
    EXPECT_DOUBLE_EQ(colors().textMuted.blue, 0);
    EXPECT_DOUBLE_EQ(colors().textMuted.opacity, 1);
    EXPECT_EQ(section->findChild<EditableNumberTextField*>(QStringLiteral("G:"))->text(), QStringLiteral("255"));

    section->applyPickedColor(QColor::fromCmykF(0, 0, 0, 0.5f, 0.5f));
    EXPECT_NEAR(colors().textMuted.red, 0.5, 0.001);
    EXPECT_NEAR(colors().textMuted.opacity, 0.5, 0.001);
    EXPECT_EQ(section->findChild<EditableNumberTextField*>(QStringLiteral("A:"))->text(), QStringLiteral("0.50"));
}

TEST_F(ThemeEditorViewTest, CancelPutsBackTheThemeAsItWasWhenTheEditorOpened)
{
    const ThemeConfig before = themes.currentTheme();
    type(field("Panel", "R:"), "1");
    type(field("", "Outer Glow Radius:"), "9");
    ASSERT_NE(themes.currentTheme().colors, before.colors);
    QTest::mouseClick(editor.findChild<QAbstractButton*>(QStringLiteral("Cancel")), Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(themes.currentTheme().colors, before.colors);
    EXPECT_EQ(themes.currentTheme().effects, before.effects);
}

TEST_F(ThemeEditorViewTest, EscapeClosesTheEditorLikeCancel)
{
    const ThemeConfig before = themes.currentTheme();
    EditableNumberTextField* red = field("Panel", "R:");
    type(red, "1");
    QTest::keyClick(red, Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(themes.currentTheme().colors, before.colors);
}

TEST_F(ThemeEditorViewTest, DoneKeepsTheEditsAndSavesNothing)
{
    type(field("Accent", "B:"), "7");
    QTest::mouseClick(editor.findChild<QAbstractButton*>(QStringLiteral("Done")), Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(colors().accent.blue, 7.0 / 255);
    EXPECT_FALSE(QFile::exists(themes.themesDirectory() + QStringLiteral("/current.json")));
}

TEST_F(ThemeEditorViewTest, RendersToAPicture)
{
    themes.setCurrentTheme(builtIn("Apple Dark"));
    QTest::qWait(20);
    EXPECT_FALSE(test::renderToPng(editor, QStringLiteral("theme-editor")).isNull());
}

}  // namespace
}  // namespace vantrel
