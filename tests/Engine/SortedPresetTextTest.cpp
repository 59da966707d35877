// Presets and Petal files are written pretty-printed with sorted keys. The
// writer decides each object's key order before writing its members; these
// tests hold its text byte for byte to the earlier way (write in the given
// order, then put each object's members in order: ReferenceKeySort).
#include "Core/Json/JsonError.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Engine/VantrelPresetDocument.h"
#include "LargeGraph.h"
#include "Petal/Models/PetalFlowerStyle.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Support/ReferenceKeySort.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

using namespace vantrel;
using test::ReferenceKeySort;

namespace {

template <class T>
T withDefaults()
{
    if constexpr (std::is_same_v<T, OutputType>)
        return OutputType::MouseClick{};
    else
        return T{};
}

// Every alternative of a variant, each built from its defaults.
template <class Variant, class Make>
void forEachAlternative(Make make)
{
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (make(withDefaults<std::variant_alternative_t<I, Variant>>()), ...);
    }(std::make_index_sequence<std::variant_size_v<Variant>>{});
}

// The sorted text in both forms, compared with the reference's sorting of
// the text written in the given order.
template <class T>
void expectSameAsReference(const T& value, const std::string& what)
{
    for (const bool pretty : {true, false}) {
        const std::string given = json::writeDocument(value, {.pretty = pretty});
        const std::string sorted = json::writeDocument(value, {.pretty = pretty, .sortKeys = true});
        ASSERT_EQ(sorted, ReferenceKeySort::sorted(given)) << what << (pretty ? ", pretty" : ", compact");
    }
}

// A graph with a node of every kind, every trigger and every output, with
// optional fields set and left out, and names that need escaping.
Graph everyKindOfNode()
{
    Graph graph("Every \"kind\"\tof node — ünïcödé 🎹");
    double x = 0;
    const auto add = [&](NodeKind kind, bool enabled = true) {
        graph.nodes.emplace_back(std::move(kind), Point{x, -x / 3}, enabled);
        x += 240.5;
    };
    forEachAlternative<TriggerDescriptor::Payload>([&](auto trigger) {
        add(TriggerDefinition{trigger, "Trigger", std::nullopt});
        add(TriggerDefinition{trigger, "Scoped", "org.example.App"}, false);
        add(CycleTriggerDefinition{trigger, "Cycle"});
        add(SequenceTriggerDefinition(trigger, "Sequence", 3, 0.5));
    });
    MidiDescriptor bounded{7, 0xB0, 74, 10, 100};
    add(TriggerDefinition{bounded, "Bounded", std::nullopt});
    MagicMouseGesture swipe{};
    swipe.magnitudeMin = 0.25;
    swipe.magnitudeMax = 2;
    add(TriggerDefinition{swipe, "Swipe", std::nullopt});
    forEachAlternative<OutputType::Payload>([&](auto output) {
        add(ActionDefinition{OutputType(output), "Action", {1, 2}});
    });
    add(ActionDefinition{OutputType::TypeText{"line one\nline two \"quoted\" \\ back", 5}, "Text", {}});
    add(ActionDefinition{OutputType::MidiCC{3, 64, std::uint8_t{127}}, "Valued CC", {}});
    add(DelayDefinition(0.125, "Wait"));
    add(LabelDefinition{"A note\non two lines", 18, "Label"});
    for (std::size_t i = 0; i + 1 < graph.nodes.size(); i += 2)
        graph.connections.emplace_back(graph.nodes[i].id, graph.nodes[i + 1].id, "out", "in", i % 4 == 0);
    return graph;
}

// A Petal with a leaf of every module and entries of every target.
PetalDefinition everyKindOfPetal()
{
    PetalDefinition petal = PetalDefinition::workspaceTemplate();
    std::vector<PetalEntry> entries;
    forEachAlternative<PetalTarget::Payload>([&](auto target) {
        entries.push_back(PetalEntry{.name = "Entry", .subtitle = "sub", .target = PetalTarget(target)});
        entries.push_back(PetalEntry{.name = "Bare", .symbolName = "star", .target = PetalTarget(target)});
    });
    std::int64_t order = 0;
    for (const auto kind : PetalModule::allKinds()) {
        PetalLeaf leaf{.label = "Leaf", .order = order++, .module = PetalModule::collection(kind, entries)};
        if (kind == PetalModule::Kind::singleAction) leaf.module = PetalModule::SingleAction{entries.front()};
        if (order % 2 == 0) leaf.bearingDegrees = 22.5 * static_cast<double>(order);
        petal.leaves.push_back(std::move(leaf));
    }
    petal.appearance.accentColor = PetalColorRGB{0.1, 0.2, 0.3, 1};
    petal.appearance.tavlinThemeID = "ocean";
    petal.appBindings.push_back(PetalAppBinding{.bundleIdentifier = "org.example.Editor", .appName = "Editor",
                                                .petalID = petal.id});
    return petal;
}

}  // namespace

TEST(SortedPresetText, LargeGraphIsWrittenAsBefore)
{
    expectSameAsReference(bench::largeGraph(10000), "large graph");
}

TEST(SortedPresetText, PresetsOfEveryKindAreWrittenAsBefore)
{
    const Graph graph = everyKindOfNode();
    expectSameAsReference(graph, "graph of every node kind");

    VantrelPresetDocument preset;
    preset.graph = graph;
    preset.petals = {everyKindOfPetal(), PetalDefinition::empty("Blank", 9)};
    expectSameAsReference(preset, "preset with Petals");
    expectSameAsReference(VantrelPresetDocument(), "empty preset");

    expectSameAsReference(PetalDefinition::workspaceTemplate(), "workspace Petal");
    expectSameAsReference(PetalGraphStore::templateGraph("Entry graph"), "Petal entry graph");
    for (const auto& style : PetalFlowerStyle::builtins()) expectSameAsReference(style, style.name);
}

TEST(SortedPresetText, SortedPresetReadsBackToTheSameText)
{
    VantrelPresetDocument preset;
    preset.graph = everyKindOfNode();
    preset.petals = {everyKindOfPetal()};
    const std::string text = json::writeDocument(preset, {.pretty = true, .sortKeys = true});
    const auto back = json::decodeDocument<VantrelPresetDocument>(text);
    EXPECT_EQ(json::writeDocument(back, {.pretty = true, .sortKeys = true}), text);
}

namespace {

// A value written through key() and raw values rather than member().
struct Point3 {
    double x, y, z;
    void write(json::Writer& w) const
    {
        w.beginObject();
        w.member("z", z);
        w.key("y");
        w.value(y);
        w.member("x", x);
        w.endObject();
    }
};

// An object that exercises the writer's edges: repeated keys, keys that
// need escaping or are not valid UTF-8, an empty key, temporaries as values,
// values written through key(), empty objects and arrays.
struct Edges {
    void write(json::Writer& w) const
    {
        w.beginObject();
        w.member("b", std::string("a temporary string that is longer than any short-string buffer"));
        w.member("dup", 1);
        w.member("a\"quoted", std::vector<int>{3, 2, 1});
        w.member("dup", 2);
        w.member("a#", Point3{1, 2, 3});
        w.member("a\x01", std::vector<Point3>{{4, 5, 6}, {7, 8, 9}});
        w.member(std::string("a\xFF") + "broken", true);
        w.member("", "empty key");
        w.member("empty", std::vector<std::vector<int>>{{}, {}});
        w.member("none", Empty{});
        w.member("pair", std::array<double, 2>{0.5, -0.0});
        w.member("dup", 3);
        w.endObject();
    }
    struct Empty {
        void write(json::Writer& w) const
        {
            w.beginObject();
            w.endObject();
        }
    };
};

}  // namespace

TEST(SortedPresetText, WriterEdgesAreSortedAsBefore)
{
    expectSameAsReference(Edges{}, "edge cases");
    expectSameAsReference(std::vector<Edges>(3), "edge cases in an array");
    // Repeated keys keep the order they were given in.
    const std::string sorted = json::writeDocument(Edges{}, {.sortKeys = true});
    EXPECT_LT(sorted.find("\"dup\":1"), sorted.find("\"dup\":2"));
    EXPECT_LT(sorted.find("\"dup\":2"), sorted.find("\"dup\":3"));
}

TEST(SortedPresetText, NumberThatIsNotFiniteNamesItsPathWhenSorted)
{
    Graph graph = everyKindOfNode();
    graph.nodes[3].position.y = std::nan("");
    try {
        json::writeDocument(graph, {.pretty = true, .sortKeys = true});
        FAIL() << "NaN was written";
    } catch (const json::EncodeError& error) {
        EXPECT_EQ(error.path(), "nodes[3].position[1]");
    }
}
