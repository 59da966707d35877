#include "EditorViewFixture.h"

#include "Core/Json/JsonReader.h"
#include "Petal/Editor/LookColorRow.h"
#include "Petal/Editor/LookShapeTile.h"
#include "Petal/Editor/LookSliderRow.h"
#include "Petal/Editor/LookSwatchTile.h"
#include "Petal/Editor/LookTile.h"
#include "Petal/Editor/LookTileGrid.h"
#include "Petal/Editor/PetalFlowerPage.h"
#include "Petal/Editor/PetalInspectorPane.h"
#include "Petal/Editor/PetalLookSection.h"
#include "Petal/Models/PetalTavlinBridge.h"
#include "Petal/Runtime/PetalRuntimeView.h"
#include "Petal/Editor/PetalPreviewPane.h"
#include "Support/RenderToPng.h"
#include "UI/Settings/ColorPickerButton.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QScrollArea>
#include <QSplitter>
#include <QSlider>

#include <gmock/gmock.h>

using namespace vantrel;

namespace {

namespace Look = PetalLookSettings;
using Look::LookColor;

class PetalLookSectionTest : public test::EditorViewTest {
protected:
    void TearDown() override
    {
        PetalStyleManager::shared().setStoredStyles({});
        test::EditorViewTest::TearDown();
    }

    PetalLookSection* section() { return view().findChild<PetalLookSection*>(); }
    // The section of a new Petal that names the flower style `styleName`.
    PetalLookSection* lookOfAPetalStyled(const std::string& styleName)
    {
        PetalDefinition petal = PetalDefinition::empty("Garden", 5);
        petal.appearance.styleName = styleName;
        store.save(petal);
        initialPetal = petal.id;
        settledView();
        return section();
    }
    const PetalAppearance& appearance() { return controller().draft()->appearance; }

    static LookTile* tile(LookTileGrid* grid, const QString& name)
    {
        for (LookTile* t : grid->tiles())
            if (t->objectName() == name) return t;
        ADD_FAILURE() << "no tile " << name.toStdString();
        return nullptr;
    }
    static QStringList marked(LookTileGrid* grid)
    {
        QStringList names;
        for (LookTile* t : grid->tiles())
            if (t->isMarked()) names.append(t->objectName());
        return names;
    }
    static QStringList names(LookTileGrid* grid)
    {
        QStringList all;
        for (LookTile* t : grid->tiles()) all.append(t->objectName());
        return all;
    }
    // The Petal file as written, read as plain JSON.
    std::string savedText(const char* key)
    {
        QFile file(store.filePath(*controller().selectedID()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const json::Document document = json::parse(file.readAll().toStdString());
        return json::Reader(document)["appearance"].get<std::string>(key);
    }
    // Picks a colour in the row's dialog, as a user confirming it would.
    static void pick(LookColorRow* row, const QColor& color)
    {
        QTest::mouseClick(row->well(), Qt::LeftButton);
        QColorDialog* dialog = row->well()->dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->testOption(QColorDialog::ShowAlphaChannel));
        dialog->setCurrentColor(color);
        dialog->accept();
        QApplication::processEvents();
    }
};

TEST_F(PetalLookSectionTest, PickedShapeSurfaceAndThemeReachTheSavedPetal)
{
    settledView();
    PetalLookSection* look = section();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(marked(look->shapeGrid()), QStringList({"Fan"}));
    EXPECT_EQ(marked(look->surfaceGrid()), QStringList({"Glass"}));
    EXPECT_TRUE(marked(look->themeGrid()).isEmpty());

    click(tile(look->themeGrid(), "Aurora"));
    EXPECT_EQ(marked(look->themeGrid()), QStringList({"Aurora"}));
    // The theme brings its own skin and outline, marked at once.
    EXPECT_EQ(marked(look->surfaceGrid()), QStringList({"Flora"}));
    EXPECT_EQ(marked(look->shapeGrid()), QStringList({"Lotus"}));
    EXPECT_TRUE(marked(look->schemeGrid()).isEmpty());

    click(tile(look->shapeGrid(), "Rose"));
    click(tile(look->surfaceGrid(), "Neon"));
    EXPECT_EQ(marked(look->shapeGrid()), QStringList({"Rose"}));
    EXPECT_EQ(marked(look->surfaceGrid()), QStringList({"Neon"}));
    EXPECT_EQ(marked(look->themeGrid()), QStringList({"Aurora"}));

    // The preview draws the draft at once, the file follows after the pause.
    auto* flower = qobject_cast<PetalRuntimeView*>(view().previewPane()->flower());
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(flower->content().definition.appearance.shapeFamily, PetalShapeFamily::heart);
    scheduler.advance(0.5);
    EXPECT_NE(savedText("surfaceStyle"), "neon");
    scheduler.advance(0.5);
    EXPECT_EQ(status(), "Autosaved");
    EXPECT_EQ(savedText("shapeFamily"), "heart");
    EXPECT_EQ(savedText("surfaceStyle"), "neon");
    EXPECT_EQ(savedText("tavlinThemeID"), "aurora");
    EXPECT_EQ(savedText("styleName"), "Tavlin · Aurora");
}

TEST_F(PetalLookSectionTest, TilesOfferEveryShapeSurfaceThemeAndScheme)
{
    settledView();
    PetalLookSection* look = section();
    EXPECT_EQ(names(look->shapeGrid()),
              QStringList({"Fan", "Camellia", "Daisy", "Rose", "Tulip", "Lotus", "Orchid", "Iris"}));
    EXPECT_EQ(names(look->surfaceGrid()), QStringList({"Glass", "Neon", "Flora", "Neumorphic", "Space", "Dotted",
                                                       "Minimal", "Vintage"}));
    ASSERT_EQ(look->themeGrid()->tiles().size(), 27);
    EXPECT_EQ(look->themeGrid()->tiles().front()->objectName(), "Dark Pro");
    EXPECT_EQ(look->themeGrid()->tiles().back()->objectName(), "Maple Fire");
    EXPECT_EQ(names(look->schemeGrid()),
              QStringList({"Frosted Glass", "Graphite", "Glass", "Rose", "Daisy", "Lotus", "Orchid"}));

    auto* fan = qobject_cast<LookShapeTile*>(tile(look->shapeGrid(), "Fan"));
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->accessibleName(), "Fan leaf shape");
    EXPECT_EQ(fan->accessibleDescription(), "Rounded fan");

    // Two columns of shapes whatever the width; the other grids adapt.
    const QList<LookTile*> shapes = look->shapeGrid()->tiles();
    EXPECT_EQ(shapes[0]->y(), shapes[1]->y());
    EXPECT_GT(shapes[2]->y(), shapes[1]->y());
    EXPECT_EQ(shapes[0]->width(), shapes[1]->width());
    for (LookTile* t : look->themeGrid()->tiles()) EXPECT_GE(t->width(), 88);
    for (LookTile* t : look->surfaceGrid()->tiles()) EXPECT_GE(t->width(), 96);

    // A theme tile's swatch is the theme's surface and brand colour.
    auto* ocean = qobject_cast<LookSwatchTile*>(tile(look->themeGrid(), "Ocean"));
    ASSERT_NE(ocean, nullptr);
    EXPECT_EQ(ocean->colors().base, PetalTavlinBridge::swatchColors("ocean").fill);
    EXPECT_EQ(ocean->colors().inner, PetalTavlinBridge::swatchColors("ocean").accent);
}

TEST_F(PetalLookSectionTest, SchemeTilesFollowTheStoredStylesAndTheMarkFollowsTheLeafColour)
{
    PetalLookSection* look = lookOfAPetalStyled("Rose");
    EXPECT_EQ(marked(look->schemeGrid()), QStringList({"Rose"}));
    EXPECT_EQ(look->colorRow(LookColor::leaf)->color(), PetalFlowerStyle::rose().petalFill.color());

    // A stored style joins the list (a name of a built-in stays the built-in).
    PetalFlowerStyle dusk = PetalFlowerStyle::orchid();
    dusk.name = "Dusk";
    PetalFlowerStyle shadow = PetalFlowerStyle::lotus();
    shadow.name = "Rose";
    PetalStyleManager::shared().setStoredStyles({dusk, shadow});
    EXPECT_EQ(names(look->schemeGrid()).last(), "Dusk");
    EXPECT_EQ(look->schemeGrid()->tiles().size(), 8);
    EXPECT_EQ(marked(look->schemeGrid()), QStringList({"Rose"}));

    click(tile(look->schemeGrid(), "Dusk"));
    EXPECT_EQ(appearance().styleName, "Dusk");
    EXPECT_EQ(marked(look->schemeGrid()), QStringList({"Dusk"}));

    // "Selected" keeps the mark, "Leaf" takes it away.
    pick(look->colorRow(LookColor::selected), QColor(10, 20, 200));
    EXPECT_EQ(marked(look->schemeGrid()), QStringList({"Dusk"}));
    pick(look->colorRow(LookColor::leaf), QColor(200, 20, 10));
    EXPECT_TRUE(marked(look->schemeGrid()).isEmpty());
    EXPECT_EQ(appearance().petalFill, PetalColorRGB(200 / 255.0, 20 / 255.0, 10 / 255.0, 1));
    // The stroke row still follows the scheme.
    EXPECT_EQ(look->colorRow(LookColor::stroke)->color(), dusk.petalStroke.color());
}

// Two built-in looks were stored under another system's product names: a
// Petal that names them finds them and shows them by their own names, and
// choosing one stores the name every version reads.
TEST_F(PetalLookSectionTest, ALookStoredUnderItsOldNameLoadsAndShowsByItsNewName)
{
    PetalLookSection* look = lookOfAPetalStyled("Spotlight Glass");
    EXPECT_EQ(marked(look->schemeGrid()), QStringList({"Frosted Glass"}));
    EXPECT_EQ(look->colorRow(LookColor::leaf)->color(), PetalFlowerStyle::spotlightGlass().petalFill.color());

    click(tile(look->schemeGrid(), "Graphite"));
    EXPECT_EQ(marked(look->schemeGrid()), QStringList({"Graphite"}));
    EXPECT_EQ(appearance().styleName, "Apple Dark");
    scheduler.advance(1);
    EXPECT_EQ(savedText("styleName"), "Apple Dark");
}

TEST_F(PetalLookSectionTest, ColourRowsStoreThePickedOpacityAndGenerateFromTheAccent)
{
    settledView();
    PetalLookSection* look = section();
    click(tile(look->themeGrid(), "Neon"));
    ASSERT_TRUE(appearance().tavlinThemeID.has_value());

    pick(look->colorRow(LookColor::accent), QColor(0, 128, 255, 128));
    ASSERT_TRUE(appearance().accentColor.has_value());
    EXPECT_DOUBLE_EQ(appearance().accentColor->opacity, 128 / 255.0);
    EXPECT_DOUBLE_EQ(appearance().accentColor->blue, 1.0);
    EXPECT_EQ(look->colorRow(LookColor::accent)->color().alpha(), 128);

    // The shadow starts black and takes a dark blue at 40 %.
    EXPECT_EQ(look->colorRow(LookColor::shadow)->color(), QColor(Qt::black));
    QColor darkBlue(0, 0, 90);
    darkBlue.setAlphaF(0.4f);
    pick(look->colorRow(LookColor::shadow), darkBlue);
    ASSERT_TRUE(appearance().shadowColor.has_value());
    EXPECT_NEAR(appearance().shadowColor->opacity, 0.4, 1e-4);

    const std::string styleName = appearance().styleName;
    click(look->generateButton());
    EXPECT_FALSE(appearance().tavlinThemeID.has_value());
    EXPECT_TRUE(marked(look->themeGrid()).isEmpty());
    EXPECT_TRUE(marked(look->schemeGrid()).isEmpty());
    EXPECT_EQ(appearance().styleName, styleName);
    EXPECT_EQ(appearance().selectedFill, PetalColorRGB(0, 128 / 255.0, 1, 0.55));
    EXPECT_NEAR(appearance().shadowColor->opacity, 0.4, 1e-4);  // the shadow colour stays
    EXPECT_EQ(look->colorRow(LookColor::selected)->color(), appearance().selectedFill->color());

    const PetalDefinition once = *controller().draft();
    click(look->generateButton());
    EXPECT_EQ(*controller().draft(), once);
}

TEST_F(PetalLookSectionTest, SlidersAndSwitchesWriteTheDraftAndShowItsValues)
{
    settledView();
    PetalLookSection* look = section();
    LookSliderRow* gap = look->sliderRow(Look::leafGap);
    EXPECT_EQ(gap->valueText(), "8°");
    gap->slider()->setValue(0);  // dragged to the left end
    EXPECT_EQ(appearance().petalGapDegrees, -12);
    EXPECT_EQ(gap->valueText(), "-12°");

    LookSliderRow* bend = look->sliderRow(Look::sideBend);
    EXPECT_EQ(bend->valueText(), "Neutral");
    bend->slider()->setValue(LookSliderRow::steps);
    EXPECT_EQ(appearance().leafBend, 1);
    EXPECT_EQ(bend->valueText(), "+100%");
    EXPECT_EQ(look->sliderRow(Look::animationSpeed)->valueText(), "1.0x");
    look->sliderRow(Look::animationSpeed)->slider()->setValue(0);
    EXPECT_DOUBLE_EQ(appearance().animationIntensity, 0.1);
    EXPECT_EQ(look->sliderRow(Look::animationSpeed)->valueText(), "0.1x");

    // Switches show and write their fields; none hides or disables a row.
    QCheckBox* fan = look->toggle(Look::fanOnHover);
    QCheckBox* separators = look->toggle(Look::leafSeparators);
    EXPECT_FALSE(fan->isChecked());
    EXPECT_TRUE(separators->isChecked());
    QTest::mouseClick(fan, Qt::LeftButton);
    QTest::mouseClick(separators, Qt::LeftButton);
    EXPECT_TRUE(appearance().allowOverlapFan);
    EXPECT_FALSE(appearance().leafSeparators);
    for (const Look::Slider* slider : Look::sliders()) {
        EXPECT_TRUE(look->sliderRow(*slider)->isVisible()) << slider->title;
        EXPECT_TRUE(look->sliderRow(*slider)->isEnabled()) << slider->title;
    }

    // A value set elsewhere (a theme) shows in the rows without a rebuild.
    LookSliderRow* before = look->sliderRow(Look::glowRadius);
    click(tile(look->themeGrid(), "Neon"));
    EXPECT_EQ(look->sliderRow(Look::glowRadius), before);
    EXPECT_EQ(before->valueText().toStdString(), Look::glowRadius.valueText(appearance().glowRadius));
    EXPECT_FALSE(look->toggle(Look::fanOnHover)->isChecked() != appearance().allowOverlapFan);
    EXPECT_EQ(look->toggle(Look::flowerLayers)->isChecked(), appearance().flowerLayers);

    scheduler.advance(1);
    const PetalAppearance stored = store.load(*controller().selectedID()).appearance;
    EXPECT_EQ(stored.petalGapDegrees, -12);
    EXPECT_FALSE(stored.leafSeparators);
}

TEST_F(PetalLookSectionTest, WithoutADraftTheControlsKeepShowingTheDefaults)
{
    settledView();
    controller().clearDraftAndSelection();
    PetalLookSection* look = section();
    QCheckBox* layers = look->toggle(Look::flowerLayers);
    EXPECT_TRUE(layers->isChecked());
    layers->click();
    EXPECT_TRUE(layers->isChecked());
    look->sliderRow(Look::glow)->slider()->setValue(LookSliderRow::steps);
    EXPECT_EQ(look->sliderRow(Look::glow)->valueText(), "35%");
    EXPECT_EQ(look->sliderRow(Look::glow)->slider()->value(), LookSliderRow::position(0.35, 0, 1));
    tile(look->shapeGrid(), "Tulip")->click();
    EXPECT_EQ(marked(look->shapeGrid()), QStringList({"Fan"}));
    EXPECT_FALSE(controller().draft().has_value());
}

TEST_F(PetalLookSectionTest, TheInspectorPageEndsWithItsLastSectionAtAnyWidth)
{
    settledView();
    QScrollArea* scroll = view().inspectorPane()->scrollArea();
    QWidget* page = scroll->widget();
    QWidget* last = view().inspectorPane()->flowerPage()->sections().last();
    const auto blankBelow = [&] {
        QApplication::processEvents();
        return page->height() - last->mapTo(page, QPoint(0, last->height())).y();
    };
    // Only the page's margin: the tile grids are as tall as their rows at
    // the width they have, not at the least width they could take.
    EXPECT_LE(blankBelow(), 20);
    const int wide = section()->themeGrid()->height();
    view().splitter()->setSizes({190, 500, 700});
    EXPECT_LE(blankBelow(), 20);
    EXPECT_LT(section()->themeGrid()->height(), wide);  // more columns, fewer rows
}

TEST_F(PetalLookSectionTest, ScreenshotsOfTheLookSection)
{
    settledView();
    PetalLookSection* look = section();
    click(tile(look->themeGrid(), "Cherry Blossom"));
    test::renderToPng(*look, QStringLiteral("petal-editor-look-section"));
}

}  // namespace
