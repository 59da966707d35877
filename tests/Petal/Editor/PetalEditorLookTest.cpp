#include "EditorFixture.h"

#include "Petal/Editor/PetalEditorLook.h"
#include "Petal/Models/PetalTavlinBridge.h"
#include "Petal/Persistence/PetalStyleManager.h"
#include "UI/Theme/ThemeManager.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

namespace Look = PetalLookSettings;
using Look::LookColor;

class PetalEditorLookTest : public test::EditorTest {
protected:
    PetalEditorLook& look()
    {
        if (!look_) look_ = std::make_unique<PetalEditorLook>(settledEditor(), styles);
        return *look_;
    }
    const PetalAppearance& appearance() { return editor().draft()->appearance; }
    PetalAppearance storedAppearance() { return store.load(*editor().selectedID()).appearance; }

    ThemeManager themes{root.filePath("Themes")};
    PetalStyleManager styles{root.filePath("PetalStyles"), themes};
    std::unique_ptr<PetalEditorLook> look_;
};

TEST_F(PetalEditorLookTest, EveryControlEditsTheDraftAndTheAutosaveWritesIt)
{
    look();
    look().pickShape(PetalShapeFamily::heart);
    look().pickSurface(PetalSurfaceStyle::vintage);
    look().setOn(Look::backingDisc, true);
    look().setOn(Look::leafSeparators, false);
    look().setValue(Look::leafGap, 18.4);
    look().setValue(Look::shadowX, -55);
    look().setValue(Look::animationSpeed, 0.05);
    look().setColor(LookColor::shadow, {0.05, 0.1, 0.4, 0.4});
    EXPECT_TRUE(editor().isDirty());
    EXPECT_TRUE(editor().isAutosavePending());

    scheduler.advance(1);
    EXPECT_EQ(status(), "Autosaved");
    const PetalAppearance stored = storedAppearance();
    EXPECT_EQ(stored.shapeFamily, PetalShapeFamily::heart);
    EXPECT_EQ(stored.surfaceStyle, PetalSurfaceStyle::vintage);
    EXPECT_TRUE(stored.showBackingDisc);
    EXPECT_FALSE(stored.leafSeparators);
    EXPECT_EQ(stored.petalGapDegrees, 18);
    EXPECT_EQ(stored.shadowX, -40);
    EXPECT_EQ(stored.animationIntensity, 0.1);
    EXPECT_EQ(stored.shadowColor, PetalColorRGB(0.05, 0.1, 0.4, 0.4));
    EXPECT_EQ(look().value(Look::leafGap), 18);
    EXPECT_EQ(look().color(LookColor::shadow), PetalColorRGB(0.05, 0.1, 0.4, 0.4));
}

TEST_F(PetalEditorLookTest, PickingTheMarkedTileOfAnAliasStoresItsOwnFamily)
{
    PetalDefinition petal = PetalDefinition::empty("Maple", 5);
    petal.appearance.shapeFamily = PetalShapeFamily::maple;
    petal.appearance.tipRoundness = 0.3;
    petal.appearance.leafBend = -0.4;
    petal.appearance.petalGapDegrees = 2;
    store.save(petal);
    initialPetal = petal.id;

    EXPECT_EQ(look().markedShape(), PetalShapeFamily::orchid);
    look().pickShape(look().markedShape());
    EXPECT_EQ(appearance().shapeFamily, PetalShapeFamily::orchid);
    EXPECT_TRUE(editor().isDirty());
    // Only the family changes.
    EXPECT_EQ(appearance().tipRoundness, 0.3);
    EXPECT_EQ(appearance().leafBend, -0.4);
    EXPECT_EQ(appearance().petalGapDegrees, 2);
}

TEST_F(PetalEditorLookTest, ASurfaceLeavesColoursShapeAndGlowAlone)
{
    look().applyTheme("cosmic");
    const PetalAppearance themed = appearance();
    look().pickSurface(PetalSurfaceStyle::minimal);
    PetalAppearance expected = themed;
    expected.surfaceStyle = PetalSurfaceStyle::minimal;
    EXPECT_EQ(appearance(), expected);
    EXPECT_TRUE(look().isThemeMarked("cosmic"));  // the theme keeps its mark
}

TEST_F(PetalEditorLookTest, ThemesAndSchemesChangeTheDraftAndTheirMarks)
{
    look().applyTheme("neon");
    look().applyTheme("ocean");
    EXPECT_EQ(appearance().styleName, "Tavlin · Ocean");
    EXPECT_TRUE(look().isThemeMarked("ocean"));
    EXPECT_FALSE(look().isThemeMarked("neon"));

    const PetalFlowerStyle rose = PetalFlowerStyle::rose();
    look().applyColorScheme(rose);
    EXPECT_FALSE(appearance().tavlinThemeID.has_value());
    EXPECT_TRUE(look().isSchemeMarked(rose));
    // The colour rows now show the scheme's colours.
    EXPECT_EQ(look().color(LookColor::leaf), rose.petalFill);
    EXPECT_EQ(look().color(LookColor::center), rose.centerFill);

    // An identifier outside the catalogue changes nothing and writes nothing.
    scheduler.advance(1);
    const PetalDefinition before = *editor().draft();
    look().applyTheme("Ocean");
    EXPECT_EQ(*editor().draft(), before);
    EXPECT_FALSE(editor().isDirty());
}

TEST_F(PetalEditorLookTest, UnsetColoursFollowTheStyleTheDraftNames)
{
    // A stored style named like a built-in is listed once, as the built-in.
    PetalFlowerStyle stored = PetalFlowerStyle::orchid();
    stored.name = "Dusk";
    stored.petalFill = {0.3, 0.2, 0.1, 0.9};
    PetalFlowerStyle shadowing = PetalFlowerStyle::rose();
    shadowing.name = "Glass";
    styles.setStoredStyles({stored, shadowing});
    std::vector<std::string> names;
    for (const PetalFlowerStyle& scheme : look().colorSchemes()) names.push_back(scheme.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Spotlight Glass", "Apple Dark", "Glass", "Rose", "Daisy", "Lotus",
                                               "Orchid", "Dusk"}));

    look().applyColorScheme(stored);
    EXPECT_EQ(look().color(LookColor::leaf), stored.petalFill);
    EXPECT_TRUE(look().isSchemeMarked(stored));
    // The stored style changes: the rows follow it at once.
    stored.petalFill = {0.4, 0.4, 0.4, 1};
    styles.setStoredStyles({stored});
    EXPECT_EQ(look().color(LookColor::leaf), stored.petalFill);

    // A picked leaf colour stays; the others keep following.
    look().setColor(LookColor::leaf, {1, 0, 0, 0.5});
    EXPECT_EQ(look().color(LookColor::leaf), PetalColorRGB(1, 0, 0, 0.5));
    EXPECT_EQ(look().color(LookColor::stroke), stored.petalStroke);
    EXPECT_FALSE(look().isSchemeMarked(stored));
}

TEST_F(PetalEditorLookTest, GenerateTakesTheAccentTheRowShows)
{
    look().applyColorScheme(PetalFlowerStyle::lotus());
    const PetalColorRGB shown = look().color(LookColor::accent);
    EXPECT_EQ(shown, PetalFlowerStyle::lotus().selectedFill);

    look().generateColorsFromAccent();
    EXPECT_EQ(appearance().accentColor, shown);
    EXPECT_EQ(look().color(LookColor::accent), shown);
    const PetalDefinition once = *editor().draft();
    scheduler.advance(1);
    look().generateColorsFromAccent();
    EXPECT_EQ(*editor().draft(), once);
    EXPECT_FALSE(editor().isDirty());  // nothing changed, nothing to write
}

TEST_F(PetalEditorLookTest, WithoutADraftControlsShowDefaultsAndChangeNothing)
{
    look();
    styles.setCurrent(PetalFlowerStyle::daisy());
    editor().clearDraftAndSelection();
    const int backups = backupCount();

    look().setValue(Look::glow, 0.9);
    look().setOn(Look::flowerLayers, false);
    look().pickShape(PetalShapeFamily::tulip);
    look().pickSurface(PetalSurfaceStyle::neon);
    look().applyTheme("neon");
    look().applyColorScheme(PetalFlowerStyle::rose());
    look().setColor(LookColor::leaf, {1, 0, 0, 1});
    look().generateColorsFromAccent();

    EXPECT_FALSE(editor().draft().has_value());
    EXPECT_FALSE(editor().isDirty());
    scheduler.advance(1);
    EXPECT_EQ(backupCount(), backups);
    EXPECT_EQ(look().value(Look::glow), 0.35);
    EXPECT_TRUE(look().isOn(Look::flowerLayers));
    EXPECT_EQ(look().markedShape(), PetalShapeFamily::wedge);
    EXPECT_EQ(look().markedSurface(), PetalSurfaceStyle::glass);
    EXPECT_FALSE(look().isThemeMarked("neon"));
    // Colours show the current style; the shadow black.
    EXPECT_EQ(look().color(LookColor::leaf), PetalFlowerStyle::daisy().petalFill);
    EXPECT_EQ(look().color(LookColor::accent), PetalFlowerStyle::daisy().selectedFill);
    EXPECT_EQ(look().color(LookColor::shadow), PetalColorRGB(0, 0, 0, 1));
}

}  // namespace
