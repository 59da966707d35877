#include "Petal/Models/PetalFlowerStyle.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Petal/Models/PetalAppearance.h"

#include <array>

namespace vantrel {

namespace {

using Family = PetalShapeFamily;

PetalFlowerStyle builtin(std::string name, std::array<PetalColorRGB, 7> colors, double roundness, double gap,
                         double glow, Family family)
{
    return PetalFlowerStyle{.name = std::move(name),
                            .petalFill = colors[0],
                            .petalStroke = colors[1],
                            .selectedFill = colors[2],
                            .selectedStroke = colors[3],
                            .centerFill = colors[4],
                            .labelColor = colors[5],
                            .mutedLabelColor = colors[6],
                            .petalRoundness = roundness,
                            .petalGapDegrees = gap,
                            .glowOpacity = glow,
                            .usesMaterial = true,
                            .shapeFamily = family,
                            .leafBend = 0};
}

}  // namespace

const PetalFlowerStyle& PetalFlowerStyle::spotlightGlass()
{
    static const PetalFlowerStyle style = builtin(
        "Spotlight Glass",
        {{{0.12, 0.12, 0.14, 0.72}, {1, 1, 1, 0.28}, {0.22, 0.45, 0.95, 0.55}, {1, 1, 1, 0.75},
          {0.1, 0.1, 0.12, 0.82}, {1, 1, 1, 0.98}, {1, 1, 1, 0.72}}},
        0.78, 8, 0.35, Family::wedge);
    return style;
}

const PetalFlowerStyle& PetalFlowerStyle::appleDark()
{
    static const PetalFlowerStyle style = builtin(
        "Apple Dark",
        {{{0.18, 0.18, 0.2, 0.78}, {1, 1, 1, 0.22}, {0, 0.48, 1, 0.55}, {0.7, 0.85, 1, 0.85},
          {0.12, 0.12, 0.14, 0.88}, {1, 1, 1, 0.98}, {1, 1, 1, 0.65}}},
        0.65, 7, 0.25, Family::wedge);
    return style;
}

const PetalFlowerStyle& PetalFlowerStyle::glass()
{
    static const PetalFlowerStyle style = builtin(
        "Glass",
        {{{0.15, 0.16, 0.18, 0.55}, {1, 1, 1, 0.4}, {0.4, 0.6, 1, 0.5}, {1, 1, 1, 0.85},
          {0.12, 0.13, 0.15, 0.75}, {1, 1, 1, 0.98}, {1, 1, 1, 0.7}}},
        0.7, 7, 0.45, Family::wedge);
    return style;
}

const PetalFlowerStyle& PetalFlowerStyle::rose()
{
    static const PetalFlowerStyle style = builtin(
        "Rose",
        {{{0.42, 0.12, 0.22, 0.82}, {1, 0.85, 0.9, 0.5}, {0.85, 0.28, 0.42, 0.75}, {1, 0.95, 0.97, 0.9},
          {0.14, 0.06, 0.09, 0.92}, {1, 1, 1, 0.98}, {1, 1, 1, 0.7}}},
        0.92, -6, 0.32, Family::heart);
    return style;
}

const PetalFlowerStyle& PetalFlowerStyle::daisy()
{
    static const PetalFlowerStyle style = builtin(
        "Daisy",
        {{{0.15, 0.14, 0.1, 0.8}, {1, 0.92, 0.55, 0.45}, {0.85, 0.7, 0.15, 0.65}, {1, 0.95, 0.7, 0.9},
          {0.12, 0.1, 0.06, 0.9}, {1, 1, 1, 0.98}, {1, 1, 1, 0.7}}},
        0.85, 4, 0.22, Family::oval);
    return style;
}

const PetalFlowerStyle& PetalFlowerStyle::lotus()
{
    static const PetalFlowerStyle style = builtin(
        "Lotus",
        {{{0.32, 0.16, 0.36, 0.8}, {0.95, 0.85, 1, 0.5}, {0.72, 0.38, 0.78, 0.7}, {1, 0.95, 1, 0.9},
          {0.12, 0.08, 0.14, 0.9}, {1, 1, 1, 0.98}, {1, 1, 1, 0.7}}},
        0.95, -4, 0.3, Family::lotus);
    return style;
}

const PetalFlowerStyle& PetalFlowerStyle::orchid()
{
    static const PetalFlowerStyle style = builtin(
        "Orchid",
        {{{0.22, 0.14, 0.35, 0.8}, {0.85, 0.7, 1, 0.45}, {0.5, 0.3, 0.8, 0.7}, {0.95, 0.9, 1, 0.85},
          {0.1, 0.08, 0.16, 0.9}, {1, 1, 1, 0.98}, {1, 1, 1, 0.68}}},
        0.65, 8, 0.3, Family::wedge);
    return style;
}

const std::vector<PetalFlowerStyle>& PetalFlowerStyle::builtins()
{
    static const std::vector<PetalFlowerStyle> all{spotlightGlass(), appleDark(), glass(), rose(),
                                                   daisy(),          lotus(),     orchid()};
    return all;
}

PetalFlowerStyle PetalFlowerStyle::resolved(const PetalAppearance& appearance, const PetalFlowerStyle& base)
{
    return PetalFlowerStyle{.name = base.name,
                            .petalFill = appearance.petalFill.value_or(base.petalFill),
                            .petalStroke = appearance.petalStroke.value_or(base.petalStroke),
                            .selectedFill = appearance.selectedFill.value_or(base.selectedFill),
                            .selectedStroke = appearance.selectedStroke.value_or(base.selectedStroke),
                            .centerFill = appearance.centerFill.value_or(base.centerFill),
                            .labelColor = appearance.labelColor.value_or(base.labelColor),
                            .mutedLabelColor = appearance.mutedLabelColor.value_or(base.mutedLabelColor),
                            .petalRoundness = appearance.petalRoundness,
                            .petalGapDegrees = appearance.petalGapDegrees,
                            .glowOpacity = base.glowOpacity,
                            .usesMaterial = appearance.usesMaterial,
                            .shapeFamily = appearance.shapeFamily,
                            .leafBend = appearance.leafBend};
}

void PetalFlowerStyle::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("name", name);
    writer.member("petalFill", petalFill);
    writer.member("petalStroke", petalStroke);
    writer.member("selectedFill", selectedFill);
    writer.member("selectedStroke", selectedStroke);
    writer.member("centerFill", centerFill);
    writer.member("labelColor", labelColor);
    writer.member("mutedLabelColor", mutedLabelColor);
    writer.member("petalRoundness", petalRoundness);
    writer.member("petalGapDegrees", petalGapDegrees);
    writer.member("glowOpacity", glowOpacity);
    writer.member("usesMaterial", usesMaterial);
    writer.member("shapeFamily", PetalShapeFamilies::rawValue(shapeFamily));
    writer.member("leafBend", leafBend);
    writer.endObject();
}

PetalFlowerStyle PetalFlowerStyle::fromJson(const json::Reader& reader)
{
    PetalFlowerStyle style{.name = reader.get<std::string>("name"),
                           .petalFill = reader.get<PetalColorRGB>("petalFill"),
                           .petalStroke = reader.get<PetalColorRGB>("petalStroke"),
                           .selectedFill = reader.get<PetalColorRGB>("selectedFill"),
                           .selectedStroke = reader.get<PetalColorRGB>("selectedStroke"),
                           .centerFill = reader.get<PetalColorRGB>("centerFill"),
                           .labelColor = reader.get<PetalColorRGB>("labelColor"),
                           .mutedLabelColor = reader.get<PetalColorRGB>("mutedLabelColor"),
                           .petalRoundness = reader.get<double>("petalRoundness"),
                           .petalGapDegrees = reader.get<double>("petalGapDegrees"),
                           .glowOpacity = reader.get<double>("glowOpacity")};
    style.usesMaterial = reader.getOptional<bool>("usesMaterial").value_or(false);
    if (auto family = reader.optional("shapeFamily")) style.shapeFamily = PetalShapeFamilies::read(*family);
    style.leafBend = reader.getOptional<double>("leafBend").value_or(0.0);
    return style;
}

}  // namespace vantrel

std::size_t std::hash<vantrel::PetalFlowerStyle>::operator()(const vantrel::PetalFlowerStyle& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.name);
    for (const auto* color : {&value.petalFill, &value.petalStroke, &value.selectedFill, &value.selectedStroke,
                              &value.centerFill, &value.labelColor, &value.mutedLabelColor})
        vantrel::hashAppend(seed, *color);
    vantrel::hashAppend(seed, value.petalRoundness);
    vantrel::hashAppend(seed, value.petalGapDegrees);
    vantrel::hashAppend(seed, value.glowOpacity);
    vantrel::hashAppend(seed, value.usesMaterial);
    vantrel::hashAppend(seed, vantrel::PetalShapeFamilies::rawValue(value.shapeFamily));
    vantrel::hashAppend(seed, value.leafBend);
    return seed;
}
