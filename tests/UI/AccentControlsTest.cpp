// Every control that paints a label or mark on the accent colour, in every
// built-in theme: what is drawn on the fill reads on it.

#include "Petal/Editor/PetalBearingEditor.h"
#include "Petal/Editor/PetalToggle.h"
#include "Platform/Memory/MemoryGlobalInputSource.h"
#include "Support/LabelContrast.h"
#include "Support/RenderToPng.h"
#include "UI/ApplicationPalette.h"
#include "UI/Inspector/EnabledSwitch.h"
#include "UI/Inspector/LearnKeyboardButton.h"
#include "UI/Inspector/MidiDropdownField.h"
#include "UI/Inspector/ThemedCheckBox.h"
#include "UI/SegmentedPicker.h"
#include "UI/Settings/ProminentButton.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/ThemedMenuPalette.h"
#include "UI/Toolbar/SnapSwitch.h"
#include "UI/VTTheme.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vantrel;

namespace {

// A control in the state in which it paints on the accent, and the part of
// it that the accent fills with the label or mark inside.
struct AccentControl {
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    std::function<QRect(QWidget& control)> face;
};

MemoryGlobalInputSource input;

QRect inset(const QRect& r, int by) { return r.adjusted(by, by, -by, -by); }

// The face of a button filled to its rounded edges.
QRect buttonFace(QWidget& control) { return inset(control.rect(), 4); }

// Around the knob of a 32 × 18 switch whose track starts at `left`.
QRect switchFace(QWidget& control, int left) { return QRect(left + 3, control.height() / 2 - 6, 26, 12); }

const AccentControl controls[] = {
    {"prominent button", [](QWidget* p) { return new ProminentButton(QStringLiteral("Done"), p); }, buttonFace},
    {"destructive prominent button",
     [](QWidget* p) {
         auto* button = new ProminentButton(QStringLiteral("Delete"), p);
         button->setDestructive(true);
         return button;
     },
     buttonFace},
    {"learn button", [](QWidget* p) { return new LearnKeyboardButton(input, p); }, buttonFace},
    {"learn button listening",
     [](QWidget* p) {
         auto* button = new LearnKeyboardButton(input, p);
         button->startListening();
         return button;
     },
     buttonFace},
    {"chosen segment",
     [](QWidget* p) {
         auto* picker = new SegmentedPicker({QStringLiteral("Scroll List"), QStringLiteral("Directional Split")}, p);
         picker->setCurrentIndex(0);
         return picker;
     },
     [](QWidget& c) { return inset(static_cast<SegmentedPicker&>(c).segmentRect(0), 5); }},
    {"ticked check box",
     [](QWidget* p) {
         auto* box = new ThemedCheckBox(QStringLiteral("Repeat"), 13, p);
         box->showChecked(true);
         return box;
     },
     [](QWidget& c) { return QRect(4, (c.height() - 14) / 2 + 3, 8, 8); }},
    {"ticked Petal toggle",
     [](QWidget* p) {
         auto* toggle = new PetalToggle(QStringLiteral("Enabled"), p);
         toggle->setChecked(true);
         return toggle;
     },
     [](QWidget& c) { return QRect(4, (c.height() - 16) / 2 + 4, 9, 9); }},
    {"Enabled switch on",
     [](QWidget* p) {
         auto* on = new EnabledSwitch(p);
         on->setChecked(true);
         return on;
     },
     [](QWidget& c) { return switchFace(c, c.width() - 33); }},
    {"snap switch on",
     [](QWidget* p) {
         auto* on = new SnapSwitch(p);
         on->setChecked(true);
         return on;
     },
     [](QWidget& c) { return switchFace(c, c.width() / 2 - 16); }},
    {"marked compass point",
     [](QWidget* p) {
         auto* bearing = new PetalBearingEditor(p);
         bearing->showBearing(0);
         return bearing;
     },
     [](QWidget& c) {
         auto& bearing = static_cast<PetalBearingEditor&>(c);
         EXPECT_TRUE(bearing.isMarked(0));
         return inset(bearing.compassButton(0)->geometry(), 4);
     }},
};

class AccentControlsTest : public ::testing::TestWithParam<ThemeConfig> {
protected:
    void SetUp() override { ThemeManager::shared().setCurrentTheme(GetParam()); }
    void TearDown() override { ThemeManager::shared().setCurrentTheme(ThemeConfig::defaultTheme()); }

    ApplicationPalette palette;  // as the application has it
};

std::string themeName(const ::testing::TestParamInfo<ThemeConfig>& info)
{
    std::string name;
    for (char c : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

// Labels, ticks and knobs on the accent (or on the error colour of a
// destructive button) read at least 4.5:1 against it. A sheet of all of
// them is rendered per theme to look at.
TEST_P(AccentControlsTest, WhatIsDrawnOnTheAccentReadsOnIt)
{
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    auto* grid = new QGridLayout(&sheet);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(16);
    std::vector<QWidget*> made;
    for (const AccentControl& control : controls) {
        const int row = static_cast<int>(made.size());
        auto* caption = new QLabel(QString::fromLatin1(control.name), &sheet);
        grid->addWidget(caption, row, 0);
        QWidget* widget = control.make(&sheet);
        grid->addWidget(widget, row, 1, Qt::AlignLeft);
        made.push_back(widget);
    }
    sheet.show();
    QApplication::processEvents();
    test::renderToPng(sheet, QStringLiteral("accent-controls-") + QString::fromStdString(themeName({GetParam(), 0})));

    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(controls[i].name);
        QWidget& widget = *made[i];
        const QImage picture = widget.grab().toImage();
        EXPECT_GE(test::labelContrast(picture, controls[i].face(widget)), 4.5);
    }
}

// Highlighted items that Qt draws from a palette: menus, drop-down lists,
// selected text.
TEST_P(AccentControlsTest, HighlightedTextReadsOnTheHighlight)
{
    MidiDropdownField field(QStringLiteral("Data1"), {1, 2, 3});
    const struct {
        const char* what;
        QPalette palette;
    } palettes[] = {
        {"application", QApplication::palette()},
        {"menus", themedMenuPalette(QPalette())},
        {"MIDI drop-down", field.comboBox()->view()->palette()},
    };
    for (const auto& p : palettes) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(p.palette.color(QPalette::Highlight), VTTheme::accent());
        EXPECT_GE(ReadableInk::contrast(p.palette.color(QPalette::HighlightedText), VTTheme::accent()), 4.5);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltInTheme, AccentControlsTest, ::testing::ValuesIn(ThemeConfig::themes()),
                         themeName);

}  // namespace
