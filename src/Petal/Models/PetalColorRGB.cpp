#include "Petal/Models/PetalColorRGB.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "TavlinTheme/Looks/ExactColor.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

float finiteOrZero(double component) { return std::isfinite(component) ? static_cast<float>(component) : 0.0f; }

}  // namespace

PetalColorRGB::PetalColorRGB(const QColor& color)
{
    // The components as exactly as QColor holds them (a colour of 8-bit
    // values gives exactly value / 255); extended sRGB is not clipped.
    const tavlin::ExactColor exact = tavlin::ExactColor::fromQColor(color);
    red = exact.red;
    green = exact.green;
    blue = exact.blue;
    opacity = exact.opacity;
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
