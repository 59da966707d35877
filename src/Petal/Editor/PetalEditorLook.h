#pragma once

#include "Petal/Editor/PetalLookSettings.h"

#include <QList>

#include <functional>

#include <string>
#include <string_view>

namespace vantrel {

class PetalEditorController;
class PetalStyleManager;

// The look section's reads and edits of the editor's draft. Reads fall back
// to the default appearance (and the style manager's current style) while
// no Petal is selected; every edit goes through the editor's draft, so the
// preview and the autosave follow, and does nothing without a draft.
class PetalEditorLook {
public:
    PetalEditorLook(PetalEditorController& editor, PetalStyleManager& styles) : editor_(editor), styles_(styles) {}

    // The draft's appearance, or null without a draft.
    const PetalAppearance* draftAppearance() const;
    // The appearance the controls show: the draft's, else the default one.
    const PetalAppearance& shownAppearance() const;
    // The flower style the draft is drawn with: its own colours over the
    // style it names; without a draft the current style.
    PetalFlowerStyle resolvedLook() const;

    double value(const PetalLookSettings::Slider& slider) const;
    void setValue(const PetalLookSettings::Slider& slider, double value);
    bool isOn(const PetalLookSettings::Toggle& toggle) const;
    void setOn(const PetalLookSettings::Toggle& toggle, bool on);

    void pickShape(PetalShapeFamily family);
    void pickSurface(PetalSurfaceStyle surface);
    void applyTheme(std::string_view themeID);
    void applyColorScheme(const PetalFlowerStyle& scheme);
    // The classic schemes offered: the built-ins, then the stored styles.
    QList<PetalFlowerStyle> colorSchemes() const;

    PetalColorRGB color(PetalLookSettings::LookColor which) const;
    void setColor(PetalLookSettings::LookColor which, const PetalColorRGB& picked);
    void generateColorsFromAccent();

    PetalShapeFamily markedShape() const { return PetalLookSettings::markedShape(draftAppearance()); }
    PetalSurfaceStyle markedSurface() const { return PetalLookSettings::markedSurface(draftAppearance()); }
    bool isThemeMarked(std::string_view themeID) const;
    bool isSchemeMarked(const PetalFlowerStyle& scheme) const;

    PetalStyleManager& styles() const { return styles_; }

private:
    void editAppearance(const std::function<void(PetalAppearance&)>& change);

    PetalEditorController& editor_;
    PetalStyleManager& styles_;
};

}  // namespace vantrel
