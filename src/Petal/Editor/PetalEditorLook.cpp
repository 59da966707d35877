#include "Petal/Editor/PetalEditorLook.h"

#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Models/PetalTavlinBridge.h"
#include "Petal/Persistence/PetalStyleManager.h"

namespace vantrel {

namespace Look = PetalLookSettings;

const PetalAppearance* PetalEditorLook::draftAppearance() const
{
    const auto& draft = editor_.draft();
    return draft ? &draft->appearance : nullptr;
}

const PetalAppearance& PetalEditorLook::shownAppearance() const
{
    const PetalAppearance* appearance = draftAppearance();
    return appearance ? *appearance : PetalAppearance::defaults();
}

PetalFlowerStyle PetalEditorLook::resolvedLook() const
{
    const PetalAppearance* appearance = draftAppearance();
    return appearance ? styles_.resolved(*appearance) : styles_.current();
}

void PetalEditorLook::editAppearance(const std::function<void(PetalAppearance&)>& change)
{
    editor_.editDraft([&change](PetalDefinition& petal) { change(petal.appearance); });
}

double PetalEditorLook::value(const Look::Slider& slider) const { return shownAppearance().*slider.field; }

void PetalEditorLook::setValue(const Look::Slider& slider, double value)
{
    const double stored = slider.clamped(value);
    editAppearance([&slider, stored](PetalAppearance& a) { a.*slider.field = stored; });
}

bool PetalEditorLook::isOn(const Look::Toggle& toggle) const { return shownAppearance().*toggle.field; }

void PetalEditorLook::setOn(const Look::Toggle& toggle, bool on)
{
    editAppearance([&toggle, on](PetalAppearance& a) { a.*toggle.field = on; });
}

void PetalEditorLook::pickShape(PetalShapeFamily family)
{
    editAppearance([family](PetalAppearance& a) { a.shapeFamily = family; });
}

void PetalEditorLook::pickSurface(PetalSurfaceStyle surface)
{
    editAppearance([surface](PetalAppearance& a) { a.surfaceStyle = surface; });
}

void PetalEditorLook::applyTheme(std::string_view themeID)
{
    editAppearance([themeID](PetalAppearance& a) { PetalTavlinBridge::apply(themeID, a); });
}

void PetalEditorLook::applyColorScheme(const PetalFlowerStyle& scheme)
{
    editAppearance([&scheme](PetalAppearance& a) { Look::applyColorScheme(a, scheme); });
}

QList<PetalFlowerStyle> PetalEditorLook::colorSchemes() const { return styles_.listAvailable(); }

PetalColorRGB PetalEditorLook::color(Look::LookColor which) const
{
    return Look::shownColor(which, draftAppearance(), resolvedLook());
}

void PetalEditorLook::setColor(Look::LookColor which, const PetalColorRGB& picked)
{
    editAppearance([which, &picked](PetalAppearance& a) { Look::setColor(a, which, picked); });
}

void PetalEditorLook::generateColorsFromAccent()
{
    if (!draftAppearance()) return;
    const PetalFlowerStyle resolved = resolvedLook();
    editAppearance([&resolved](PetalAppearance& a) { Look::generateColorsFromAccent(a, resolved); });
}

bool PetalEditorLook::isThemeMarked(std::string_view themeID) const
{
    return Look::isThemeMarked(draftAppearance(), themeID);
}

bool PetalEditorLook::isSchemeMarked(const PetalFlowerStyle& scheme) const
{
    return Look::isSchemeMarked(draftAppearance(), scheme);
}

}  // namespace vantrel
