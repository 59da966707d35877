#include "Petal/Editor/PetalLookSection.h"

#include "Core/LookNames.h"
#include "Petal/Editor/LookColorRow.h"
#include "Petal/Editor/LookShapeTile.h"
#include "Petal/Editor/LookSliderRow.h"
#include "Petal/Editor/LookSurfaceTile.h"
#include "Petal/Editor/LookSwatchTile.h"
#include "Petal/Editor/LookTileGrid.h"
#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/PetalToggle.h"
#include "Petal/Models/PetalTavlinBridge.h"
#include "Petal/Persistence/PetalStyleManager.h"
#include "UI/Settings/ProminentButton.h"
#include "UI/VTTheme.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace vantrel {

namespace {

namespace Look = PetalLookSettings;

// A theme tile's swatch: the theme's surface and brand colours, ringed in
// faint white.
LookSwatchTile::Colors themeColors(const std::string& id)
{
    const PetalTavlinBridge::Swatch swatch = PetalTavlinBridge::swatchColors(id);
    return {swatch.fill, swatch.accent, QColor(255, 255, 255, 64)};
}

// A scheme tile's swatch: its leaf fill, selected fill and stroke.
LookSwatchTile::Colors schemeColors(const PetalFlowerStyle& style)
{
    return {style.petalFill.color(), style.selectedFill.color(), style.petalStroke.color()};
}

QString shownName(const PetalFlowerStyle& scheme)
{
    const std::string_view name = LookNames::shown(scheme.name);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The tiles of a scheme grid carry the scheme they apply, by the name
// LookNames shows it by.
class SchemeTile final : public LookSwatchTile {
public:
    explicit SchemeTile(PetalFlowerStyle scheme)
        : LookSwatchTile(shownName(scheme), schemeColors(scheme)), scheme(std::move(scheme))
    {
    }
    const PetalFlowerStyle scheme;
};

class ThemeTile final : public LookSwatchTile {
public:
    explicit ThemeTile(const PetalTavlinThemeEntry& entry)
        : LookSwatchTile(QString::fromStdString(entry.name), themeColors(entry.id)), id(entry.id)
    {
    }
    const std::string id;
};

}  // namespace

PetalLookSection::PetalLookSection(PetalEditorController& editor, PetalStyleManager& styles, QWidget* parent)
    : ThemedGroupBox(QStringLiteral("Look"), parent), look_(editor, styles), column_(contentLayout())
{
    setObjectName(QStringLiteral("Look"));
    setTitleFont(PetalEditorStyle::title3());
    column_->setSpacing(14);

    addHeader(tr("Structure"));
    addToggle(Look::flowerLayers);
    addToggle(Look::backingDisc);
    addHeader(tr("Leaf shape"));
    shapes_ = addShapeGrid();
    addHeader(tr("Surface style"), tr("Paint only — does not change colors, shape, or glow settings."));
    surfaces_ = addSurfaceGrid();
    addSlider(Look::tipRoundness);
    addSlider(Look::sideBend);
    addSlider(Look::leafGap);

    addHeader(tr("Tavlin themes"), tr("Applies Look colors + matching skin (Neon/Flora/Space/…) + leaf shape."));
    themes_ = addThemeGrid();
    addHeader(tr("Classic schemes"));
    schemes_ = addSchemeGrid();

    addHeader(tr("Surface & accent"));
    addColor(Look::LookColor::accent);
    auto* generate = new ProminentButton(tr("Generate colors from accent"));
    generate->setFont(VTTheme::systemFont(12, QFont::DemiBold));
    connect(generate, &QAbstractButton::clicked, this, [this] { look_.generateColorsFromAccent(); });
    column_->addWidget(generate, 0, Qt::AlignLeft);
    generate_ = generate;
    for (Look::LookColor color : {Look::LookColor::leaf, Look::LookColor::selected, Look::LookColor::stroke,
                                  Look::LookColor::center, Look::LookColor::label})
        addColor(color);
    addSlider(Look::strokeWidth);
    addToggle(Look::glassMaterial);

    addHeader(tr("Light"));
    addSlider(Look::glow);
    addSlider(Look::glowRadius);
    addSlider(Look::dropShadow);
    addColor(Look::LookColor::shadow);
    addSlider(Look::shadowBlur);
    addSlider(Look::shadowX);
    addSlider(Look::shadowY);

    addHeader(tr("Type"));
    addSlider(Look::labelSize);
    addSlider(Look::labelWeight);
    addSlider(Look::symbolSize);
    addToggle(Look::leafSeparators);
    addToggle(Look::fanOnHover);
    addSlider(Look::hoverEnlarge);
    addSlider(Look::animationSpeed);

    connect(&editor, &PetalEditorController::draftChanged, this, &PetalLookSection::refresh);
    // Colours the draft does not set follow its flower style.
    connect(&styles, &PetalStyleManager::currentChanged, this, &PetalLookSection::refreshColors);
    connect(&styles, &PetalStyleManager::storedStylesChanged, this, [this] {
        rebuildSchemes();
        refreshColors();
    });
    refresh();
}

// Rows ------------------------------------------------------------------------

void PetalLookSection::addHeader(const QString& title, const QString& note)
{
    QLabel* header = PetalEditorStyle::mutedLabel(title, PetalEditorStyle::caption());
    header->setObjectName(title);
    if (note.isEmpty()) {
        column_->addWidget(header);
        return;
    }
    // The note reads as part of its header.
    auto* pair = new QVBoxLayout;
    pair->setSpacing(3);
    pair->addWidget(header);
    pair->addWidget(PetalEditorStyle::wrappingNote(note, PetalEditorStyle::caption2()));
    column_->addLayout(pair);
}

void PetalLookSection::addSlider(const Look::Slider& slider)
{
    auto* row = new LookSliderRow(
        QString::fromUtf8(slider.title), slider.minimum, slider.maximum,
        [&slider](double value) { return QString::fromStdString(slider.valueText(value)); }, QString::fromUtf8(slider.help));
    // Without a draft nothing is written, and the row goes back to what it showed.
    connect(row, &LookSliderRow::valueEdited, this, [this, row, &slider](double value) {
        look_.setValue(slider, value);
        row->setValue(look_.value(slider));
    });
    sliders_[&slider] = row;
    column_->addWidget(row);
}

void PetalLookSection::addToggle(const Look::Toggle& toggle)
{
    auto* box = new PetalToggle(QString::fromUtf8(toggle.title));
    connect(box, &QCheckBox::toggled, this, [this, box, &toggle](bool on) {
        look_.setOn(toggle, on);
        const QSignalBlocker quiet(box);
        box->setChecked(look_.isOn(toggle));
    });
    toggles_[&toggle] = box;
    column_->addWidget(box);
}

void PetalLookSection::addColor(Look::LookColor color)
{
    auto* row = new LookColorRow(QString::fromUtf8(Look::colorTitle(color)));
    connect(row, &LookColorRow::colorPicked, this,
            [this, color](const QColor& picked) { look_.setColor(color, PetalColorRGB(picked)); });
    colors_[color] = row;
    column_->addWidget(row);
}

// Tile grids ----------------------------------------------------------------------

LookTileGrid* PetalLookSection::addGrid(const QString& name, int minimumColumnWidth, int columns)
{
    auto* grid = new LookTileGrid(minimumColumnWidth, columns);
    grid->setObjectName(name);
    column_->addWidget(grid);
    return grid;
}

LookTileGrid* PetalLookSection::addShapeGrid()
{
    LookTileGrid* grid = addGrid(QStringLiteral("Leaf shapes"), 10, 2);
    for (PetalShapeFamily family : PetalShapeFamilies::pickerCases())
        grid->addTile(new LookShapeTile(family), [this, family] { look_.pickShape(family); });
    return grid;
}

LookTileGrid* PetalLookSection::addSurfaceGrid()
{
    LookTileGrid* grid = addGrid(QStringLiteral("Surface styles"), 96);
    for (PetalSurfaceStyle surface : PetalSurfaceStyles::allCases())
        grid->addTile(new LookSurfaceTile(surface), [this, surface] { look_.pickSurface(surface); });
    return grid;
}

LookTileGrid* PetalLookSection::addThemeGrid()
{
    LookTileGrid* grid = addGrid(QStringLiteral("Themes"), 88);
    for (const PetalTavlinThemeEntry& entry : PetalTavlinBridge::catalog())
        grid->addTile(new ThemeTile(entry), [this, id = entry.id] { look_.applyTheme(id); });
    return grid;
}

LookTileGrid* PetalLookSection::addSchemeGrid()
{
    schemes_ = addGrid(QStringLiteral("Classic schemes"), 88);
    rebuildSchemes();
    return schemes_;
}

void PetalLookSection::rebuildSchemes()
{
    schemes_->clear();
    for (const PetalFlowerStyle& scheme : look_.colorSchemes())
        schemes_->addTile(new SchemeTile(scheme), [this, scheme] { look_.applyColorScheme(scheme); });
    refreshMarks();
}

// Refreshing ------------------------------------------------------------------------

void PetalLookSection::refresh()
{
    for (const auto& [slider, row] : sliders_) row->setValue(look_.value(*slider));
    for (const auto& [toggle, box] : toggles_) {
        const QSignalBlocker quiet(box);
        box->setChecked(look_.isOn(*toggle));
    }
    refreshColors();
    refreshMarks();
}

void PetalLookSection::refreshColors()
{
    const PetalFlowerStyle resolved = look_.resolvedLook();
    for (const auto& [color, row] : colors_)
        row->setColor(Look::shownColor(color, look_.draftAppearance(), resolved).color());
}

void PetalLookSection::refreshMarks()
{
    if (shapes_) {
        for (LookTile* tile : shapes_->tiles())
            tile->setMarked(static_cast<LookShapeTile*>(tile)->family() == look_.markedShape());
    }
    if (surfaces_) {
        for (LookTile* tile : surfaces_->tiles())
            tile->setMarked(static_cast<LookSurfaceTile*>(tile)->surface() == look_.markedSurface());
    }
    if (themes_) {
        for (LookTile* tile : themes_->tiles()) tile->setMarked(look_.isThemeMarked(static_cast<ThemeTile*>(tile)->id));
    }
    if (schemes_) {
        for (LookTile* tile : schemes_->tiles())
            tile->setMarked(look_.isSchemeMarked(static_cast<SchemeTile*>(tile)->scheme));
    }
}

}  // namespace vantrel
