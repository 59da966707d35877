#include "Petal/Models/PetalAppearance.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

namespace {

// Every field with its key, in file order: the one list that reading,
// writing and hashing walk.
template <class Appearance, class Visit>
void forEachField(Appearance& a, Visit&& visit)
{
    visit("size", a.size);
    visit("showLabels", a.showLabels);
    visit("animationIntensity", a.animationIntensity);
    visit("leafSeparators", a.leafSeparators);
    visit("styleName", a.styleName);
    visit("hoverMagnification", a.hoverMagnification);
    visit("allowOverlapFan", a.allowOverlapFan);
    visit("shapeFamily", a.shapeFamily);
    visit("surfaceStyle", a.surfaceStyle);
    visit("petalRoundness", a.petalRoundness);
    visit("petalGapDegrees", a.petalGapDegrees);
    visit("leafBend", a.leafBend);
    visit("usesMaterial", a.usesMaterial);
    visit("petalFill", a.petalFill);
    visit("petalStroke", a.petalStroke);
    visit("selectedFill", a.selectedFill);
    visit("selectedStroke", a.selectedStroke);
    visit("centerFill", a.centerFill);
    visit("labelColor", a.labelColor);
    visit("mutedLabelColor", a.mutedLabelColor);
    visit("showBackingDisc", a.showBackingDisc);
    visit("flowerLayers", a.flowerLayers);
    visit("tipRoundness", a.tipRoundness);
    visit("strokeWidth", a.strokeWidth);
    visit("glowOpacity", a.glowOpacity);
    visit("glowRadius", a.glowRadius);
    visit("shadowOpacity", a.shadowOpacity);
    visit("shadowRadius", a.shadowRadius);
    visit("shadowY", a.shadowY);
    visit("shadowX", a.shadowX);
    visit("shadowColor", a.shadowColor);
    visit("labelFontSize", a.labelFontSize);
    visit("labelFontWeight", a.labelFontWeight);
    visit("symbolSize", a.symbolSize);
    visit("accentColor", a.accentColor);
    visit("tavlinThemeID", a.tavlinThemeID);
    visit("brandSecondary", a.brandSecondary);
    visit("brandTertiary", a.brandTertiary);
    visit("glowColor", a.glowColor);
    visit("layoutMode", a.layoutMode);
    visit("rotationDegrees", a.rotationDegrees);
    visit("leafSpanDegrees", a.leafSpanDegrees);
}

// Reading one present, non-null member into its field.
template <class T>
void readField(const json::Reader& member, T& field) { field = member.decode<T>(); }
template <class T>
void readField(const json::Reader& member, std::optional<T>& field) { field = member.decode<T>(); }
void readField(const json::Reader& member, PetalShapeFamily& field) { field = PetalShapeFamilies::read(member); }
void readField(const json::Reader& member, PetalSurfaceStyle& field) { field = PetalSurfaceStyles::read(member); }
void readField(const json::Reader& member, PetalLayoutMode& field) { field = PetalLayoutModes::read(member); }

template <class T>
void writeField(json::Writer& writer, std::string_view key, const T& field) { writer.member(key, field); }
template <class T>
void writeField(json::Writer& writer, std::string_view key, const std::optional<T>& field)
{
    writer.optionalMember(key, field);
}
void writeField(json::Writer& writer, std::string_view key, PetalShapeFamily field)
{
    writer.member(key, PetalShapeFamilies::rawValue(field));
}
void writeField(json::Writer& writer, std::string_view key, PetalSurfaceStyle field)
{
    writer.member(key, PetalSurfaceStyles::rawValue(field));
}
void writeField(json::Writer& writer, std::string_view key, PetalLayoutMode field)
{
    writer.member(key, PetalLayoutModes::rawValue(field));
}

template <class T>
void hashField(std::size_t& seed, const T& field) { hashAppend(seed, field); }
void hashField(std::size_t& seed, PetalShapeFamily field) { hashAppend(seed, PetalShapeFamilies::rawValue(field)); }
void hashField(std::size_t& seed, PetalSurfaceStyle field) { hashAppend(seed, PetalSurfaceStyles::rawValue(field)); }
void hashField(std::size_t& seed, PetalLayoutMode field) { hashAppend(seed, PetalLayoutModes::rawValue(field)); }

}  // namespace

const PetalAppearance& PetalAppearance::defaults()
{
    static const PetalAppearance value;
    return value;
}

void PetalAppearance::write(json::Writer& writer) const
{
    writer.beginObject();
    forEachField(*this, [&writer](std::string_view key, const auto& field) { writeField(writer, key, field); });
    writer.endObject();
}

PetalAppearance PetalAppearance::fromJson(const json::Reader& reader)
{
    PetalAppearance appearance;
    forEachField(appearance, [&reader](std::string_view key, auto& field) {
        if (auto member = reader.optional(key)) readField(*member, field);
    });
    if (!reader.hasValue("shapeFamily"))
        appearance.shapeFamily = PetalShapeFamilies::derivedFromStyleName(appearance.styleName);
    return appearance;
}

}  // namespace vantrel

std::size_t std::hash<vantrel::PetalAppearance>::operator()(const vantrel::PetalAppearance& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::forEachField(value, [&seed](std::string_view, const auto& field) { vantrel::hashField(seed, field); });
    return seed;
}
