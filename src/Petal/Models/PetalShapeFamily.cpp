#include "Petal/Models/PetalShapeFamily.h"

#include "Core/EnumText.h"

#include <QString>

namespace vantrel {

namespace {

using Family = PetalShapeFamily;

constexpr EnumText<Family, 11> names{{{
    {Family::wedge, "wedge"},
    {Family::pointedLeaf, "pointedLeaf"},
    {Family::oval, "oval"},
    {Family::heart, "heart"},
    {Family::tulip, "tulip"},
    {Family::lotus, "lotus"},
    {Family::orchid, "orchid"},
    {Family::maple, "maple"},
    {Family::blade, "blade"},
    {Family::rose, "rose"},
    {Family::daisy, "daisy"},
}}};

// The flower names shown to users; the aliases show the name of the outline
// they once stood for.
constexpr EnumText<Family, 11> labels{{{
    {Family::wedge, "Fan"},
    {Family::pointedLeaf, "Camellia"},
    {Family::oval, "Daisy"},
    {Family::heart, "Rose"},
    {Family::tulip, "Tulip"},
    {Family::lotus, "Lotus"},
    {Family::orchid, "Orchid"},
    {Family::maple, "Orchid"},
    {Family::blade, "Iris"},
    {Family::rose, "Heart"},
    {Family::daisy, "Oval"},
}}};

}  // namespace

namespace PetalShapeFamilies {

std::string_view rawValue(Family family) { return names.text(family); }
std::string_view displayName(Family family) { return labels.text(family); }
std::optional<Family> fromRawValue(std::string_view text) { return names.parse(text); }

Family resolved(Family family)
{
    switch (family) {
    case Family::maple: return Family::orchid;
    case Family::rose: return Family::heart;
    case Family::daisy: return Family::oval;
    default: return family;
    }
}

const std::array<Family, 11>& allCases()
{
    static constexpr auto cases = names.allCases();
    return cases;
}

const std::array<Family, 8>& pickerCases()
{
    static constexpr std::array<Family, 8> cases{Family::wedge, Family::pointedLeaf, Family::oval,  Family::heart,
                                                 Family::tulip, Family::lotus,       Family::orchid, Family::blade};
    return cases;
}

Family read(const json::Reader& reader) { return fromRawValue(reader.string()).value_or(Family::wedge); }

Family derivedFromStyleName(std::string_view styleName)
{
    const QString lowered = QString::fromUtf8(styleName.data(), static_cast<qsizetype>(styleName.size())).toLower();
    if (lowered == QLatin1String("lotus")) return Family::lotus;
    if (lowered == QLatin1String("rose")) return Family::heart;
    if (lowered == QLatin1String("daisy")) return Family::oval;
    return Family::wedge;
}

}  // namespace PetalShapeFamilies

}  // namespace vantrel
