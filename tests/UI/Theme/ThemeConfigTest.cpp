#include "UI/Theme/ThemeConfig.h"

#include "Core/Json/JsonError.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace vantrel;
using ColorRGB = ThemeConfig::ColorSet::ColorRGB;

namespace {

struct C255 {
    double red, green, blue, opacity = 1;
};

void expectColor(const ColorRGB& actual, const C255& expected, const std::string& what)
{
    EXPECT_EQ(actual.red, expected.red / 255.0) << what;
    EXPECT_EQ(actual.green, expected.green / 255.0) << what;
    EXPECT_EQ(actual.blue, expected.blue / 255.0) << what;
    EXPECT_EQ(actual.opacity, expected.opacity) << what;
}

const std::array<const char*, 11> colorKeys{"background", "panel",       "panelSoft",    "accent",
                                            "accentSoft", "textMain",    "textMuted",    "borderSubtle",
                                            "success",    "error",       "disabled"};
const std::array<const char*, 4> componentKeys{"red", "green", "blue", "opacity"};
const std::array<const char*, 5> effectKeys{"innerShadowRadius", "outerGlowRadius", "outerGlowOpacity",
                                            "cardShadowRadius", "cardShadowOpacity"};

ThemeConfig decode(const std::string& text) { return json::decodeDocument<ThemeConfig>(text); }

// The JSON of a theme with one key removed, the key given as a dotted path.
std::string withoutKey(const ThemeConfig& theme, const QString& path)
{
    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(json::writeDocument(theme))).object();
    const QStringList parts = path.split(QLatin1Char('.'));
    std::function<void(QJsonObject&, int)> remove = [&](QJsonObject& object, int depth) {
        if (depth == parts.size() - 1) {
            object.remove(parts[depth]);
            return;
        }
        QJsonObject child = object[parts[depth]].toObject();
        remove(child, depth + 1);
        object[parts[depth]] = child;
    };
    remove(root, 0);
    return QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace

TEST(ThemeConfig, TwelveBuiltInThemesInOrder)
{
    struct Row {
        const char* name;
        C255 background, panel, panelSoft, accent, accentSoft, textMain, textMuted, borderSubtle;
    };
    const Row rows[] = {
        {"Apple Dark", {30, 30, 30}, {53, 53, 56}, {47, 47, 50}, {0, 122, 255}, {0, 122, 255, 0.25}, {255, 255, 255},
         {176, 176, 181}, {255, 255, 255, 0.2}},
        {"Default Dark", {5, 7, 11}, {13, 17, 23}, {11, 15, 21}, {255, 55, 95}, {255, 55, 95, 0.2}, {245, 245, 245},
         {197, 197, 197}, {255, 255, 255, 0.15}},
        {"Ocean Blue", {10, 21, 31}, {18, 37, 53}, {15, 32, 45}, {64, 200, 255}, {64, 200, 255, 0.2}, {240, 245, 255},
         {176, 192, 208}, {102, 153, 204, 0.2}},
        {"Forest Green", {10, 21, 10}, {21, 37, 21}, {18, 32, 18}, {76, 255, 120}, {76, 255, 120, 0.2},
         {240, 255, 240}, {176, 192, 176}, {76.5, 178.5, 76.5, 0.2}},
        {"Sunset Orange", {26, 15, 5}, {42, 26, 13}, {37, 23, 10}, {255, 140, 50}, {255, 140, 50, 0.2},
         {255, 245, 224}, {208, 192, 160}, {255, 153, 51, 0.2}},
        {"Purple Haze", {21, 10, 31}, {37, 21, 53}, {32, 18, 45}, {180, 100, 255}, {180, 100, 255, 0.2},
         {245, 240, 255}, {192, 176, 208}, {178.5, 102, 255, 0.2}},
        {"Midnight Blue", {5, 5, 15}, {13, 13, 26}, {10, 10, 23}, {100, 150, 255}, {100, 150, 255, 0.2},
         {224, 229, 255}, {160, 165, 192}, {102, 153, 255, 0.2}},
        {"Crimson Red", {26, 5, 5}, {42, 13, 13}, {37, 10, 10}, {255, 60, 80}, {255, 60, 80, 0.2}, {255, 240, 240},
         {208, 160, 160}, {255, 51, 76.5, 0.2}},
        {"Amber Gold", {26, 21, 5}, {42, 37, 13}, {37, 32, 10}, {255, 200, 50}, {255, 200, 50, 0.2}, {255, 250, 224},
         {208, 197, 160}, {255, 204, 51, 0.2}},
        {"Cyberpunk Pink", {26, 5, 26}, {42, 13, 42}, {37, 10, 37}, {255, 50, 200}, {255, 50, 200, 0.2},
         {255, 240, 255}, {208, 160, 208}, {255, 51, 204, 0.2}},
        {"Monochrome", {10, 10, 10}, {21, 21, 21}, {18, 18, 18}, {255, 255, 255}, {255, 255, 255, 0.2},
         {245, 245, 245}, {192, 192, 192}, {255, 255, 255, 0.25}},
        {"Neon Cyan", {5, 21, 21}, {13, 37, 37}, {10, 32, 32}, {0, 255, 255}, {0, 255, 255, 0.2}, {224, 255, 255},
         {128, 192, 192}, {0, 255, 255, 0.25}},
    };
    const auto& themes = ThemeConfig::themes();
    ASSERT_EQ(themes.size(), std::size(rows));
    for (std::size_t i = 0; i < themes.size(); ++i) {
        const ThemeConfig& theme = themes[i];
        const Row& row = rows[i];
        EXPECT_EQ(theme.name, row.name);
        const auto& c = theme.colors;
        expectColor(c.background, row.background, theme.name + " background");
        expectColor(c.panel, row.panel, theme.name + " panel");
        expectColor(c.panelSoft, row.panelSoft, theme.name + " panelSoft");
        expectColor(c.accent, row.accent, theme.name + " accent");
        expectColor(c.accentSoft, row.accentSoft, theme.name + " accentSoft");
        expectColor(c.textMain, row.textMain, theme.name + " textMain");
        expectColor(c.textMuted, row.textMuted, theme.name + " textMuted");
        expectColor(c.borderSubtle, row.borderSubtle, theme.name + " borderSubtle");
        expectColor(c.success, {52, 199, 89}, theme.name + " success");
        expectColor(c.error, {255, 59, 48}, theme.name + " error");
        expectColor(c.disabled, {58, 58, 60}, theme.name + " disabled");
        EXPECT_EQ(theme.effects, ThemeConfig::EffectSet{}) << theme.name;
    }
    EXPECT_EQ(ThemeConfig::defaultTheme().name, "Apple Dark");
    EXPECT_EQ(ThemeConfig::themes()[3].colors.borderSubtle.red, 0.3);
    EXPECT_EQ(ThemeConfig::themes()[3].colors.borderSubtle.green, 0.7);
}

TEST(ThemeConfig, EffectAndOpacityDefaults)
{
    const ThemeConfig::EffectSet effects;
    EXPECT_EQ(effects.innerShadowRadius, 6);
    EXPECT_EQ(effects.outerGlowRadius, 4);
    EXPECT_EQ(effects.outerGlowOpacity, 0.1);
    EXPECT_EQ(effects.cardShadowRadius, 10);
    EXPECT_EQ(effects.cardShadowOpacity, 0.3);
    EXPECT_EQ(ColorRGB{}.opacity, 1);
}

TEST(ThemeConfig, WritesEveryKeyInItsOrder)
{
    ThemeConfig theme;
    theme.name = "Grey";
    const ColorRGB grey{0.5, 0.25, 1, 0.75};
    for (auto* color : {&theme.colors.background, &theme.colors.panel, &theme.colors.panelSoft, &theme.colors.accent,
                        &theme.colors.accentSoft, &theme.colors.textMain, &theme.colors.textMuted,
                        &theme.colors.borderSubtle, &theme.colors.success, &theme.colors.error, &theme.colors.disabled})
        *color = grey;
    std::string expected = R"({"name":"Grey","colors":{)";
    for (std::size_t i = 0; i < colorKeys.size(); ++i) {
        if (i) expected += ",";
        expected += std::string("\"") + colorKeys[i] + R"(":{"red":0.5,"green":0.25,"blue":1.0,"opacity":0.75})";
    }
    expected += R"(},"effects":{"innerShadowRadius":6.0,"outerGlowRadius":4.0,"outerGlowOpacity":0.1,)"
                R"("cardShadowRadius":10.0,"cardShadowOpacity":0.3}})";
    EXPECT_EQ(json::writeDocument(theme), expected);
    // And it reads back whole.
    const ThemeConfig read = decode(expected);
    EXPECT_EQ(read.name, "Grey");
    EXPECT_EQ(read.colors, theme.colors);
    EXPECT_EQ(read.effects, theme.effects);
}

TEST(ThemeConfig, EveryBuiltInThemeRoundTrips)
{
    for (const ThemeConfig& theme : ThemeConfig::themes()) {
        const ThemeConfig read = decode(json::writeDocument(theme));
        EXPECT_EQ(read.name, theme.name);
        EXPECT_EQ(read.colors, theme.colors) << theme.name;
        EXPECT_EQ(read.effects, theme.effects) << theme.name;
    }
}

TEST(ThemeConfig, AMissingKeyAnywhereRejectsTheWholeTheme)
{
    QStringList paths{"name", "colors", "effects"};
    for (const char* color : colorKeys) {
        paths << QStringLiteral("colors.%1").arg(color);
        for (const char* component : componentKeys) paths << QStringLiteral("colors.%1.%2").arg(color, component);
    }
    for (const char* effect : effectKeys) paths << QStringLiteral("effects.%1").arg(effect);
    ASSERT_EQ(paths.size(), 3 + 11 * 5 + 5);
    const ThemeConfig& theme = ThemeConfig::defaultTheme();
    for (const QString& path : paths) {
        const std::string text = withoutKey(theme, path);
        try {
            decode(text);
            ADD_FAILURE() << "decoded without " << path.toStdString();
        } catch (const json::DecodeError& error) {
            EXPECT_NE(std::string(error.what()).find(path.section(QLatin1Char('.'), -1).toStdString()), std::string::npos)
                << error.what();
        }
    }
}

TEST(ThemeConfig, WrongTypesAreRejected)
{
    const std::string good = json::writeDocument(ThemeConfig::defaultTheme());
    struct Case {
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {R"("name":"Apple Dark")", R"("name":5)"},
        {R"("name":"Apple Dark")", R"("name":null)"},
        {R"("innerShadowRadius":6.0)", R"("innerShadowRadius":"6")"},
        {R"("cardShadowOpacity":0.3)", R"("cardShadowOpacity":null)"},
        {R"("effects":{)", R"("effects":[{)"},
    };
    for (const auto& c : cases) {
        std::string text = good;
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        EXPECT_THROW(decode(text), json::DecodeError) << text;
    }
    EXPECT_THROW(decode("[]"), json::DecodeError);
    EXPECT_THROW(decode(""), json::DecodeError);
}

TEST(ThemeConfig, NumbersAreKeptAsReadAndOtherKeysIgnored)
{
    std::string text = json::writeDocument(ThemeConfig::defaultTheme());
    text.insert(1, R"("comment":"mine","version":3,)");
    text.replace(text.find(R"("background":{"red":)"), 20, R"("background":{"red":1.5,"extra":1,"red2":)");
    text.replace(text.find(R"("innerShadowRadius":6.0)"), 23, R"("innerShadowRadius":-4)");
    const ThemeConfig read = decode(text);
    EXPECT_EQ(read.colors.background.red, 1.5);
    EXPECT_EQ(read.effects.innerShadowRadius, -4);

    std::string negative = json::writeDocument(ThemeConfig::defaultTheme());
    negative.replace(negative.find(R"("panel":{"red":)"), 15, R"("panel":{"red":-0.2,"x":)");
    EXPECT_EQ(decode(negative).colors.panel.red, -0.2);
}

TEST(ThemeConfig, ThemesCompareByNameOnly)
{
    ThemeConfig a = ThemeConfig::defaultTheme();
    ThemeConfig b = ThemeConfig::themes()[1];
    EXPECT_FALSE(a == b);
    b.name = a.name;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.colors == b.colors);
}

TEST(ThemeConfig, ANumberThatIsNotFiniteCannotBeWritten)
{
    ThemeConfig theme = ThemeConfig::defaultTheme();
    theme.effects.outerGlowRadius = std::numeric_limits<double>::infinity();
    EXPECT_THROW(json::writeDocument(theme), json::EncodeError);
}
