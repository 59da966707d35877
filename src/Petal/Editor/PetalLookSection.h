#pragma once

#include "Petal/Editor/PetalEditorLook.h"
#include "UI/ThemedGroupBox.h"

#include <map>

class QAbstractButton;
class QCheckBox;
class QVBoxLayout;

namespace vantrel {

class LookColorRow;
class LookSliderRow;
class LookTileGrid;
class PetalEditorController;
class PetalStyleManager;

// The flower page's "Look" section: structure switches, the leaf-shape and
// surface tiles, the look-library themes and the classic colour schemes,
// the colours with "Generate colors from accent", stroke and glass, light
// and glow, shadow, type, hover and animation. Every control edits the
// draft through the editor; the section refreshes in place from the draft
// and the flower styles, marking the tiles that match the draft.
class PetalLookSection : public ThemedGroupBox {
    Q_OBJECT

public:
    PetalLookSection(PetalEditorController& editor, PetalStyleManager& styles, QWidget* parent = nullptr);

    PetalEditorLook& look() { return look_; }

    LookTileGrid* shapeGrid() const { return shapes_; }
    LookTileGrid* surfaceGrid() const { return surfaces_; }
    LookTileGrid* themeGrid() const { return themes_; }
    LookTileGrid* schemeGrid() const { return schemes_; }
    LookSliderRow* sliderRow(const PetalLookSettings::Slider& slider) const { return sliders_.at(&slider); }
    QCheckBox* toggle(const PetalLookSettings::Toggle& toggle) const { return toggles_.at(&toggle); }
    LookColorRow* colorRow(PetalLookSettings::LookColor color) const { return colors_.at(color); }
    QAbstractButton* generateButton() const { return generate_; }

private:
    void addHeader(const QString& text, const QString& note = QString());
    void addSlider(const PetalLookSettings::Slider& slider);
    void addToggle(const PetalLookSettings::Toggle& toggle);
    void addColor(PetalLookSettings::LookColor color);
    LookTileGrid* addGrid(const QString& name, int minimumColumnWidth, int columns = 0);
    LookTileGrid* addShapeGrid();
    LookTileGrid* addSurfaceGrid();
    LookTileGrid* addThemeGrid();
    LookTileGrid* addSchemeGrid();
    void rebuildSchemes();

    void refresh();
    void refreshColors();
    void refreshMarks();

    PetalEditorLook look_;
    QVBoxLayout* column_;
    LookTileGrid* shapes_ = nullptr;
    LookTileGrid* surfaces_ = nullptr;
    LookTileGrid* themes_ = nullptr;
    LookTileGrid* schemes_ = nullptr;
    QAbstractButton* generate_ = nullptr;
    std::map<const PetalLookSettings::Slider*, LookSliderRow*> sliders_;
    std::map<const PetalLookSettings::Toggle*, QCheckBox*> toggles_;
    std::map<PetalLookSettings::LookColor, LookColorRow*> colors_;
};

}  // namespace vantrel
