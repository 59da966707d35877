#include "Petal/Editor/PetalLookSettings.h"

#include "Petal/Models/PetalTavlinBridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

using namespace vantrel;

namespace {

namespace Look = PetalLookSettings;
using Look::LookColor;

const PetalColorRGB darkBlue(0.05, 0.1, 0.4, 0.4);

// A style that differs from every appearance default, to see what follows it.
PetalFlowerStyle paleStyle()
{
    PetalFlowerStyle style = PetalFlowerStyle::glass();
    style.petalFill = {0.11, 0.12, 0.13, 0.5};
    style.selectedFill = {0.21, 0.22, 0.23, 0.6};
    style.petalStroke = {0.31, 0.32, 0.33, 0.7};
    style.centerFill = {0.41, 0.42, 0.43, 0.8};
    style.labelColor = {0.51, 0.52, 0.53, 0.9};
    return style;
}

TEST(PetalLookSettingsTest, EverySliderClampsAndWritesItsValueText)
{
    struct Case {
        const Look::Slider& slider;
        double handed;
        double stored;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {Look::tipRoundness, 0.25, 0.25, "25%"},
        {Look::tipRoundness, 1, 1, "100%"},
        {Look::tipRoundness, 0.666, 0.666, "67%"},
        {Look::tipRoundness, -0.5, 0, "0%"},
        {Look::sideBend, 0, 0, "Neutral"},
        {Look::sideBend, 1, 1, "+100%"},
        {Look::sideBend, -1, -1, "-100%"},
        {Look::sideBend, 0.004, 0.004, "+0%"},  // only 0 itself is neutral
        {Look::sideBend, -0.25, -0.25, "-25%"},
        {Look::sideBend, 1.7, 1, "+100%"},
        {Look::leafGap, -12, -12, "-12°"},
        {Look::leafGap, 18.4, 18, "18°"},
        {Look::leafGap, -30, -12, "-12°"},
        {Look::strokeWidth, 5, 4, "4.0"},
        {Look::strokeWidth, 0.2, 0.5, "0.5"},
        {Look::strokeWidth, 1.25, 1.25, "1.2"},  // printf rounds 1.25 to even
        {Look::glow, 1.3, 1, "100%"},
        {Look::glowRadius, 40.4, 40, "40"},
        {Look::glowRadius, 12.5, 12.5, "12"},
        {Look::dropShadow, -0.1, 0, "0%"},
        {Look::shadowBlur, 55, 40, "40"},
        {Look::shadowX, -55, -40, "-40"},
        {Look::shadowX, 55, 40, "40"},
        {Look::shadowY, -55, -40, "-40"},
        {Look::shadowY, 7.6, 7.6, "8"},
        {Look::labelSize, 30, 22, "22"},
        {Look::labelSize, 4, 8, "8"},
        {Look::labelWeight, 0.6, 0.6, "60%"},
        {Look::labelWeight, 2, 1, "100%"},
        {Look::symbolSize, 30, 28, "28"},
        {Look::symbolSize, 2, 8, "8"},
        {Look::hoverEnlarge, 0.8, 1, "100%"},
        {Look::hoverEnlarge, 2, 2, "200%"},
        {Look::animationSpeed, 0.05, 0.1, "0.1x"},
        {Look::animationSpeed, 3, 2, "2.0x"},
        // Nothing could store a value that is not a number.
        {Look::glow, nan, 0, "0%"},
        {Look::shadowX, nan, -40, "-40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slider.title) + " " + std::to_string(c.handed));
        const double stored = c.slider.clamped(c.handed);
        EXPECT_DOUBLE_EQ(stored, c.stored);
        EXPECT_EQ(c.slider.valueText(stored), c.text);
    }
}

TEST(PetalLookSettingsTest, EverySliderShowsTheDefaultAppearanceAndLiesInOrder)
{
    const char* defaults[] = {"55%", "Neutral", "8°", "1.2", "35%", "10", "28%", "10",
                              "0",   "4",       "12", "60%", "14", "145%", "1.0x"};
    const char* titles[] = {"Tip roundness", "Side bend",   "Leaf gap",  "Stroke width", "Glow",
                            "Glow radius",   "Drop shadow", "Shadow blur", "Shadow X",   "Shadow Y",
                            "Label size",    "Label weight", "Symbol size", "Hover enlarge", "Animation speed"};
    const PetalAppearance& appearance = PetalAppearance::defaults();
    ASSERT_EQ(Look::sliders().size(), std::size(defaults));
    for (std::size_t i = 0; i < Look::sliders().size(); ++i) {
        const Look::Slider& slider = *Look::sliders()[i];
        EXPECT_EQ(slider.title, titles[i]);
        const double value = appearance.*slider.field;
        EXPECT_EQ(slider.valueText(value), defaults[i]) << slider.title;
        EXPECT_EQ(slider.clamped(value), value) << slider.title;  // defaults are inside their ranges
    }
}

TEST(PetalLookSettingsTest, AnAliasMarksTheTileOfTheOutlineItDrawsAs)
{
    struct Case {
        PetalShapeFamily stored;
        PetalShapeFamily marked;
    };
    const Case cases[] = {{PetalShapeFamily::maple, PetalShapeFamily::orchid},
                          {PetalShapeFamily::rose, PetalShapeFamily::heart},
                          {PetalShapeFamily::daisy, PetalShapeFamily::oval},
                          {PetalShapeFamily::blade, PetalShapeFamily::blade},
                          {PetalShapeFamily::tulip, PetalShapeFamily::tulip}};
    for (const Case& c : cases) {
        PetalAppearance appearance;
        appearance.shapeFamily = c.stored;
        EXPECT_EQ(Look::markedShape(&appearance), c.marked) << PetalShapeFamilies::rawValue(c.stored);
        // The marked family is one of the tiles offered.
        const auto& offered = PetalShapeFamilies::pickerCases();
        EXPECT_NE(std::find(offered.begin(), offered.end(), c.marked), offered.end());
    }
    EXPECT_EQ(Look::markedShape(nullptr), PetalShapeFamily::wedge);
    EXPECT_EQ(Look::markedSurface(nullptr), PetalSurfaceStyle::glass);

    // Aliases read with the description of their outline.
    EXPECT_EQ(Look::shapeDescription(PetalShapeFamily::maple), "Ruffled waist");
    EXPECT_EQ(Look::shapeDescription(PetalShapeFamily::rose), "Scalloped rose");
    EXPECT_EQ(Look::shapeDescription(PetalShapeFamily::daisy), "Spoon leaf");
    EXPECT_EQ(Look::shapeDescription(PetalShapeFamily::blade), "Long iris");
}

// Which theme and which scheme are current after each kind of change.
TEST(PetalLookSettingsTest, MarksAfterThemesSchemesAndSingleColours)
{
    const PetalFlowerStyle& rose = PetalFlowerStyle::rose();
    const PetalFlowerStyle& glass = PetalFlowerStyle::glass();
    struct Step {
        const char* what;
        std::function<void(PetalAppearance&)> change;
        const char* theme;   // the marked theme, "" for none
        const char* scheme;  // the marked scheme, "" for none
    };
    const Step steps[] = {
        {"the default look", [](PetalAppearance&) {}, "", "Spotlight Glass"},
        {"theme Neon", [](PetalAppearance& a) { PetalTavlinBridge::apply("neon", a); }, "neon", ""},
        {"theme Ocean", [](PetalAppearance& a) { PetalTavlinBridge::apply("ocean", a); }, "ocean", ""},
        {"scheme Rose", [&](PetalAppearance& a) { Look::applyColorScheme(a, rose); }, "", "Rose"},
        {"selected colour", [](PetalAppearance& a) { Look::setColor(a, LookColor::selected, darkBlue); }, "", "Rose"},
        {"stroke colour", [](PetalAppearance& a) { Look::setColor(a, LookColor::stroke, darkBlue); }, "", "Rose"},
        {"leaf colour", [](PetalAppearance& a) { Look::setColor(a, LookColor::leaf, darkBlue); }, "", ""},
        {"scheme Glass", [&](PetalAppearance& a) { Look::applyColorScheme(a, glass); }, "", "Glass"},
        {"an unknown theme", [](PetalAppearance& a) { PetalTavlinBridge::apply("Neon", a); }, "", "Glass"},
        {"a stored unknown theme id", [](PetalAppearance& a) { a.tavlinThemeID = "plasma"; }, "", ""},
        {"theme Aurora", [](PetalAppearance& a) { PetalTavlinBridge::apply("aurora", a); }, "aurora", ""},
        {"generated colours",
         [&](PetalAppearance& a) { Look::generateColorsFromAccent(a, PetalFlowerStyle::resolved(a, glass)); }, "", ""},
        {"a style name no scheme has",
         [](PetalAppearance& a) {
             Look::applyColorScheme(a, PetalFlowerStyle::glass());
             a.styleName = "Nowhere";
         },
         "", ""},
    };
    PetalAppearance appearance;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(appearance);
        for (const PetalTavlinThemeEntry& entry : PetalTavlinBridge::catalog())
            EXPECT_EQ(Look::isThemeMarked(&appearance, entry.id), entry.id == step.theme) << entry.id;
        for (const PetalFlowerStyle& scheme : PetalFlowerStyle::colorSchemes())
            EXPECT_EQ(Look::isSchemeMarked(&appearance, scheme), scheme.name == step.scheme) << scheme.name;
    }

    // Without a Petal no theme and no named scheme is current.
    for (const PetalFlowerStyle& scheme : PetalFlowerStyle::colorSchemes())
        EXPECT_FALSE(Look::isSchemeMarked(nullptr, scheme));
    EXPECT_FALSE(Look::isThemeMarked(nullptr, "neon"));
}

TEST(PetalLookSettingsTest, ASchemeClearsTheColoursAndTheThemeOnly)
{
    PetalAppearance themed;
    PetalTavlinBridge::apply("forest", themed);
    themed.shadowColor = darkBlue;
    themed.petalGapDegrees = -4;
    PetalAppearance expected = themed;
    Look::applyColorScheme(themed, PetalFlowerStyle::daisy());

    expected.styleName = "Daisy";
    expected.usesMaterial = true;
    expected.tavlinThemeID.reset();
    expected.petalFill.reset();
    expected.petalStroke.reset();
    expected.selectedFill.reset();
    expected.selectedStroke.reset();
    expected.centerFill.reset();
    expected.labelColor.reset();
    expected.mutedLabelColor.reset();
    EXPECT_EQ(themed, expected);  // accent, brand, glow colours, shape, surface and numbers stay
    ASSERT_TRUE(themed.accentColor.has_value());
    EXPECT_EQ(themed.shapeFamily, PetalShapeFamily::lotus);
}

TEST(PetalLookSettingsTest, ColourRowsShowTheDraftOrItsStyle)
{
    const PetalFlowerStyle style = paleStyle();
    PetalAppearance appearance;
    const PetalFlowerStyle resolved = PetalFlowerStyle::resolved(appearance, style);
    EXPECT_EQ(Look::shownColor(LookColor::accent, &appearance, resolved), style.selectedFill);
    EXPECT_EQ(Look::shownColor(LookColor::leaf, &appearance, resolved), style.petalFill);
    EXPECT_EQ(Look::shownColor(LookColor::selected, &appearance, resolved), style.selectedFill);
    EXPECT_EQ(Look::shownColor(LookColor::stroke, &appearance, resolved), style.petalStroke);
    EXPECT_EQ(Look::shownColor(LookColor::center, &appearance, resolved), style.centerFill);
    EXPECT_EQ(Look::shownColor(LookColor::label, &appearance, resolved), style.labelColor);
    // The shadow never follows the style.
    EXPECT_EQ(Look::shownColor(LookColor::shadow, &appearance, resolved), PetalColorRGB(0, 0, 0, 1));
    EXPECT_EQ(Look::shownColor(LookColor::shadow, nullptr, resolved), PetalColorRGB(0, 0, 0, 1));
    EXPECT_EQ(Look::shownColor(LookColor::accent, nullptr, resolved), style.selectedFill);

    // Each row stores exactly what was picked, opacity included, in its own field.
    for (LookColor color : Look::allColors) {
        SCOPED_TRACE(std::string(Look::colorTitle(color)));
        PetalAppearance picked = appearance;
        Look::setColor(picked, color, darkBlue);
        EXPECT_EQ(Look::shownColor(color, &picked, PetalFlowerStyle::resolved(picked, style)), darkBlue);
        // The others keep following the style.
        for (LookColor other : Look::allColors) {
            if (other == color || (color == LookColor::selected && other == LookColor::accent)) continue;
            EXPECT_EQ(Look::shownColor(other, &picked, PetalFlowerStyle::resolved(picked, style)),
                      Look::shownColor(other, &appearance, resolved))
                << Look::colorTitle(other);
        }
    }
}

TEST(PetalLookSettingsTest, GeneratingFromTheAccentIsRepeatableAndKeepsTheRest)
{
    const PetalFlowerStyle style = paleStyle();
    PetalAppearance appearance;
    PetalTavlinBridge::apply("sunset", appearance);
    appearance.accentColor.reset();  // the accent row shows the selected fill
    appearance.selectedFill = {0.123456789, 0.3, 0.7, 0.61};
    appearance.glowOpacity = 0.6;
    appearance.shadowColor = darkBlue;
    const PetalAppearance before = appearance;

    Look::generateColorsFromAccent(appearance, PetalFlowerStyle::resolved(appearance, style));
    // The accent is the colour the row showed, exactly.
    EXPECT_EQ(appearance.accentColor, before.selectedFill);
    EXPECT_EQ(Look::shownColor(LookColor::accent, &appearance, PetalFlowerStyle::resolved(appearance, style)),
              *before.selectedFill);
    EXPECT_FALSE(appearance.tavlinThemeID.has_value());
    EXPECT_EQ(appearance.glowOpacity, 0.6);
    EXPECT_EQ(appearance.styleName, before.styleName);
    EXPECT_EQ(appearance.surfaceStyle, before.surfaceStyle);
    EXPECT_EQ(appearance.shapeFamily, before.shapeFamily);
    EXPECT_EQ(appearance.strokeWidth, before.strokeWidth);
    EXPECT_EQ(appearance.usesMaterial, before.usesMaterial);
    EXPECT_EQ(appearance.glowRadius, before.glowRadius);
    EXPECT_EQ(appearance.shadowColor, before.shadowColor);

    // Twice gives the same appearance.
    const PetalAppearance once = appearance;
    Look::generateColorsFromAccent(appearance, PetalFlowerStyle::resolved(appearance, style));
    EXPECT_EQ(appearance, once);

    // A faint glow is raised to 0.4.
    PetalAppearance dim;
    dim.glowOpacity = 0.1;
    Look::generateColorsFromAccent(dim, PetalFlowerStyle::resolved(dim, style));
    EXPECT_EQ(dim.glowOpacity, 0.4);
    EXPECT_EQ(dim.accentColor, style.selectedFill);
}

}  // namespace
