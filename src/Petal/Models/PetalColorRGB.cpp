#include "Petal/Models/PetalColorRGB.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

float finiteOrZero(double component) { return std::isfinite(component) ? static_cast<float>(component) : 0.0f; }

}  // namespace

PetalColorRGB::PetalColorRGB(const QColor& color)
{
    // Extended sRGB already is sRGB; converting it with toRgb() would clip it.
    const QColor srgb = (color.spec() == QColor::ExtendedRgb || !color.isValid()) ? color : color.toRgb();
    red = srgb.redF();
    green = srgb.greenF();
    blue = srgb.blueF();
    opacity = srgb.alphaF();
}

QColor PetalColorRGB::color() const
{
    const float alpha = std::clamp(finiteOrZero(opacity), 0.0f, 1.0f);
    return QColor::fromRgbF(finiteOrZero(red), finiteOrZero(green), finiteOrZero(blue), alpha);
}

void PetalColorRGB::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("red", red);
    writer.member("green", green);
    writer.member("blue", blue);
    writer.member("opacity", opacity);
    writer.endObject();
}

PetalColorRGB PetalColorRGB::fromJson(const json::Reader& reader)
{
    return {reader.get<double>("red"), reader.get<double>("green"), reader.get<double>("blue"),
            reader.get<double>("opacity")};
}

}  // namespace vantrel

std::size_t std::hash<vantrel::PetalColorRGB>::operator()(const vantrel::PetalColorRGB& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.red);
    vantrel::hashAppend(seed, value.green);
    vantrel::hashAppend(seed, value.blue);
    vantrel::hashAppend(seed, value.opacity);
    return seed;
}
