#include "UI/Theme/ThemeConfig.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <array>
#include <string_view>
#include <utility>

namespace vantrel {

namespace {

using ColorSet = ThemeConfig::ColorSet;
using ColorRGB = ColorSet::ColorRGB;
using EffectSet = ThemeConfig::EffectSet;

// The keys of each object in file order, with the field each one holds.
constexpr std::array<std::pair<std::string_view, double ColorRGB::*>, 4> componentKeys{{
    {"red", &ColorRGB::red},
    {"green", &ColorRGB::green},
    {"blue", &ColorRGB::blue},
    {"opacity", &ColorRGB::opacity},
}};

constexpr std::array<std::pair<std::string_view, ColorRGB ColorSet::*>, 11> colorKeys{{
    {"background", &ColorSet::background},
    {"panel", &ColorSet::panel},
    {"panelSoft", &ColorSet::panelSoft},
    {"accent", &ColorSet::accent},
    {"accentSoft", &ColorSet::accentSoft},
    {"textMain", &ColorSet::textMain},
    {"textMuted", &ColorSet::textMuted},
    {"borderSubtle", &ColorSet::borderSubtle},
    {"success", &ColorSet::success},
    {"error", &ColorSet::error},
    {"disabled", &ColorSet::disabled},
}};

constexpr std::array<std::pair<std::string_view, double EffectSet::*>, 5> effectKeys{{
    {"innerShadowRadius", &EffectSet::innerShadowRadius},
    {"outerGlowRadius", &EffectSet::outerGlowRadius},
    {"outerGlowOpacity", &EffectSet::outerGlowOpacity},
    {"cardShadowRadius", &EffectSet::cardShadowRadius},
    {"cardShadowOpacity", &EffectSet::cardShadowOpacity},
}};

template <class Object, class Keys>
void writeMembers(json::Writer& writer, const Object& object, const Keys& keys)
{
    writer.beginObject();
    for (const auto& [key, field] : keys) writer.member(key, object.*field);
    writer.endObject();
}

// Every key is required: a missing one fails the whole document.
template <class Object, class Keys>
Object readMembers(const json::Reader& reader, const Keys& keys)
{
    if (!reader.isObject()) reader.fail("expected an object");
    Object object;
    for (const auto& [key, field] : keys) {
        using Field = std::remove_cvref_t<decltype(object.*field)>;
        object.*field = reader.get<Field>(key);
    }
    return object;
}

}  // namespace

void ColorRGB::write(json::Writer& writer) const { writeMembers(writer, *this, componentKeys); }

ColorRGB ColorRGB::fromJson(const json::Reader& reader) { return readMembers<ColorRGB>(reader, componentKeys); }

void ColorSet::write(json::Writer& writer) const { writeMembers(writer, *this, colorKeys); }

ColorSet ColorSet::fromJson(const json::Reader& reader) { return readMembers<ColorSet>(reader, colorKeys); }

void EffectSet::write(json::Writer& writer) const { writeMembers(writer, *this, effectKeys); }

EffectSet EffectSet::fromJson(const json::Reader& reader) { return readMembers<EffectSet>(reader, effectKeys); }

void ThemeConfig::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("name", name);
    writer.member("colors", colors);
    writer.member("effects", effects);
    writer.endObject();
}

ThemeConfig ThemeConfig::fromJson(const json::Reader& reader)
{
    if (!reader.isObject()) reader.fail("expected an object");
    ThemeConfig theme;
    theme.name = reader.get<std::string>("name");
    theme.colors = reader.get<ColorSet>("colors");
    theme.effects = reader.get<EffectSet>("effects");
    return theme;
}

}  // namespace vantrel
