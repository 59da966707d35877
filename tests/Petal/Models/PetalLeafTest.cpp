#include "Petal/Models/PetalLeaf.h"
#include "Petal/Models/PetalModule.h"

#include "Core/TestJson.h"
#include "Petal/Models/PetalFixtures.h"

#include <gtest/gtest.h>

using namespace vantrel;
using test::decode;
using test::decodeFailure;
using test::encode;
using test::folderEntry;
using test::uuid;

namespace {

const char* leafId = "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3";

std::vector<std::string> names(const std::vector<PetalEntry>& entries)
{
    std::vector<std::string> out;
    for (const auto& entry : entries) out.push_back(entry.name);
    return out;
}

}  // namespace

TEST(PetalLeaf, EmptyObjectReadsAsTheDefaults)
{
    const auto leaf = decode<PetalLeaf>("{}");
    EXPECT_FALSE(leaf.id.isNil());
    EXPECT_EQ(leaf.label, "Leaf");
    EXPECT_EQ(leaf.symbolName, std::nullopt);
    EXPECT_EQ(leaf.order, 0);
    EXPECT_EQ(leaf.module.kind(), PetalModule::Kind::empty);
    EXPECT_TRUE(leaf.enabled);
    EXPECT_EQ(leaf.entrySelectionStyle, PetalEntrySelectionStyle::scroll);
    EXPECT_EQ(leaf.bearingDegrees, std::nullopt);

    EXPECT_EQ(encode(leaf), R"({"id":")" + leaf.id.toString()
                                + R"(","label":"Leaf","order":0,"module":{"type":"empty"},"enabled":true,)"
                                  R"("entrySelectionStyle":"scroll"})");
}

TEST(PetalLeaf, ALeafWithoutIdGetsAFreshOneAtEveryRead)
{
    const std::string json = R"({"label":"Same","order":1})";
    const auto first = decode<PetalLeaf>(json);
    const auto second = decode<PetalLeaf>(json);
    EXPECT_NE(first.id, second.id);
    EXPECT_NE(first, second);
}

TEST(PetalLeaf, NullKeysTakeTheirDefaults)
{
    const auto leaf = decode<PetalLeaf>(
        R"({"id":null,"label":null,"symbolName":null,"order":null,"module":null,"enabled":null,)"
        R"("entrySelectionStyle":null,"bearingDegrees":null})");
    EXPECT_EQ(leaf.label, "Leaf");
    EXPECT_EQ(leaf.module, PetalModule());
    EXPECT_TRUE(leaf.enabled);
    EXPECT_EQ(leaf.bearingDegrees, std::nullopt);
}

TEST(PetalLeaf, PresentValuesMustHaveTheirType)
{
    EXPECT_EQ(decodeFailure<PetalLeaf>(R"({"entrySelectionStyle":"wheel"})"),
              "entrySelectionStyle: unknown value \"wheel\"");
    EXPECT_EQ(decodeFailure<PetalLeaf>(R"({"order":"1"})"), "order: expected an integer, found a string");
    EXPECT_EQ(decodeFailure<PetalLeaf>(R"({"enabled":0})"), "enabled: expected a boolean, found an integer");
    EXPECT_EQ(decodeFailure<PetalLeaf>(R"({"id":"leaf-1"})"), "id: not a UUID (expected 8-4-4-4-12 hexadecimal digits)");
    EXPECT_EQ(decodeFailure<PetalLeaf>(R"({"module":{"type":"folders"}})"), "module.type: unknown value \"folders\"");
}

TEST(PetalLeaf, BearingOfZeroIsKept)
{
    const auto leaf = decode<PetalLeaf>(R"({"bearingDegrees":0})");
    EXPECT_EQ(leaf.bearingDegrees, 0.0);
    EXPECT_NE(encode(leaf).find(R"("bearingDegrees":0.0)"), std::string::npos);
}

TEST(PetalLeaf, EveryFieldRoundTrips)
{
    const PetalLeaf leaf{.id = uuid(leafId),
                         .label = "Apps",
                         .symbolName = "star",
                         .order = -3,
                         .module = PetalModule::ApplicationCollection{{folderEntry("A"), folderEntry("B", false)}, false},
                         .enabled = false,
                         .entrySelectionStyle = PetalEntrySelectionStyle::directionalSplit,
                         .bearingDegrees = 135.5};
    const auto back = decode<PetalLeaf>(encode(leaf));
    EXPECT_EQ(back, leaf);
    EXPECT_EQ(std::hash<PetalLeaf>{}(back), std::hash<PetalLeaf>{}(leaf));
}

TEST(PetalModule, EveryCaseRoundTrips)
{
    const PetalEntry entry = folderEntry("One");
    const std::vector<PetalModule> modules{
        PetalModule::SingleAction{entry},
        PetalModule::ActionCollection{{entry}, true},
        PetalModule::ClipboardCollection{{}, false},
        PetalModule::FolderCollection{{entry, folderEntry("Two")}, true},
        PetalModule::ApplicationCollection{{entry}, false},
        PetalModule::FlowCollection{{entry}, true},
        PetalModule::NestedPetal{uuid(leafId)},
        PetalModule::Empty{},
    };
    for (std::size_t i = 0; i < modules.size(); ++i) {
        EXPECT_EQ(modules[i].kind(), PetalModule::allKinds()[i]);
        const std::string json = encode(modules[i]);
        EXPECT_EQ(json.rfind(std::string(R"({"type":")") + std::string(modules[i].caseName()) + "\"", 0), 0u) << json;
        EXPECT_EQ(decode<PetalModule>(json), modules[i]) << json;
        EXPECT_EQ(std::hash<PetalModule>{}(decode<PetalModule>(json)), std::hash<PetalModule>{}(modules[i]));
    }
    // Same entries in a collection of another kind is another module.
    EXPECT_NE(modules[1], PetalModule(PetalModule::FlowCollection{{entry}, true}));
    EXPECT_EQ(encode(PetalModule(PetalModule::NestedPetal{uuid(leafId)})),
              R"({"type":"nestedPetal","petalID":"0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3"})");
    EXPECT_EQ(encode(PetalModule(PetalModule::ClipboardCollection{{}, false})), R"({"type":"clipboardCollection","entries":[],"wrap":false})");
}

TEST(PetalModule, CollectionsWrapUnlessTheFileSaysOtherwise)
{
    const auto read = decode<PetalModule>(R"({"type":"folderCollection","entries":[]})");
    EXPECT_EQ(read, PetalModule(PetalModule::FolderCollection{{}, true}));
    EXPECT_TRUE(read.entries().empty());
    EXPECT_TRUE(read.wraps());
    EXPECT_TRUE(decode<PetalModule>(R"({"type":"flowCollection","entries":[],"wrap":null})").wraps());

    const auto stops = decode<PetalModule>(R"({"type":"actionCollection","entries":[],"wrap":false})");
    EXPECT_FALSE(stops.wraps());
    EXPECT_NE(encode(stops).find(R"("wrap":false)"), std::string::npos);
}

TEST(PetalModule, MissingPayloadKeysAndUnknownTypesFail)
{
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"type":"singleAction"})", "entry: required key is missing"},
        {R"({"type":"actionCollection","wrap":true})", "entries: required key is missing"},
        {R"({"type":"folderCollection","entries":null})", "entries: expected an array, found null"},
        {R"({"type":"nestedPetal"})", "petalID: required key is missing"},
        {R"({"type":"folders","entries":[]})", "type: unknown value \"folders\""},
        {R"({"type":"Empty"})", "type: unknown value \"Empty\""},
        {R"({})", "type: required key is missing"},
        {R"({"type":"clipboardCollection","entries":[{"id":"0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3","name":"x",)"
         R"("target":{"type":"clipboard","text":"t"}}]})",
         "entries[0].enabled: required key is missing"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeFailure<PetalModule>(c.json), c.error) << c.json;
}

TEST(PetalModule, KeysOfOtherCasesAreIgnored)
{
    const auto read = decode<PetalModule>(R"({"type":"empty","entries":[],"petalID":"junk"})");
    EXPECT_EQ(read, PetalModule());
    EXPECT_EQ(encode(read), R"({"type":"empty"})");
}

TEST(PetalModule, EntriesOfferedByEachCase)
{
    const PetalEntry disabled = folderEntry("Off", false);
    EXPECT_EQ(names(PetalModule(PetalModule::SingleAction{disabled}).entries()), std::vector<std::string>{"Off"});

    const PetalModule three = PetalModule::ClipboardCollection{{folderEntry("A"), disabled, folderEntry("C")}, true};
    EXPECT_EQ(names(three.entries()), (std::vector<std::string>{"A", "C"}));

    const PetalModule allOff = PetalModule::FlowCollection{{disabled, disabled}, true};
    EXPECT_TRUE(allOff.entries().empty());

    for (const PetalModule& none : {PetalModule(PetalModule::NestedPetal{uuid(leafId)}), PetalModule()}) {
        EXPECT_TRUE(none.entries().empty());
        EXPECT_TRUE(none.wraps());
    }
    EXPECT_TRUE(PetalModule(PetalModule::SingleAction{disabled}).wraps());
}

TEST(PetalModule, CollectionFactoryMakesTheNamedKind)
{
    const auto module = PetalModule::collection(PetalModule::Kind::folderCollection, {folderEntry("A")}, false);
    EXPECT_EQ(module.kind(), PetalModule::Kind::folderCollection);
    EXPECT_FALSE(module.wraps());
    EXPECT_EQ(PetalModule::collection(PetalModule::Kind::nestedPetal, {}).kind(), PetalModule::Kind::empty);
}

TEST(PetalEntrySelectionStyle, NamesInOrder)
{
    EXPECT_EQ(PetalEntrySelectionStyles::allCases()[0], PetalEntrySelectionStyle::scroll);
    EXPECT_EQ(PetalEntrySelectionStyles::allCases()[1], PetalEntrySelectionStyle::directionalSplit);
    EXPECT_EQ(PetalEntrySelectionStyles::displayName(PetalEntrySelectionStyle::scroll), "Scroll List");
    EXPECT_EQ(PetalEntrySelectionStyles::displayName(PetalEntrySelectionStyle::directionalSplit), "Directional Split");
    EXPECT_EQ(PetalEntrySelectionStyles::fromRawValue("directionalSplit"), PetalEntrySelectionStyle::directionalSplit);
    EXPECT_EQ(PetalEntrySelectionStyles::fromRawValue("Scroll"), std::nullopt);
}
