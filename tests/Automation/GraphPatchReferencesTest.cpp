#include "GraphPatchFixture.h"

#include <gmock/gmock.h>

using namespace vantrel;
using Kind = GraphAutomationError::Kind;
using test::errorOf;

namespace {

using test::GraphPatchTest;

TEST_F(GraphPatchTest, AliasesThatAreUuidTextAreRefusedEvenWithoutSuchANode)
{
    for (const char* alias : {"0F8FAD5B-D9CB-469F-A165-70867728950E", "0f8fad5b-d9cb-469f-a165-70867728950e"}) {
        const auto error = failure(R"({"op": "addLabel", "text": "x", "ref": ")" + std::string(alias) + "\"}");
        EXPECT_EQ(error.kind(), Kind::invalidPatch);
        EXPECT_EQ(std::string(error.what()), "Invalid graph patch: Patch aliases cannot be UUID strings.");
    }
    // Text that only looks close to a UUID is an ordinary alias.
    addLabel("{0F8FAD5B-D9CB-469F-A165-70867728950E}");
    addLabel("0F8FAD5BD9CB469FA16570867728950E");
    EXPECT_EQ(graph.nodes.size(), 2u);
}

TEST_F(GraphPatchTest, AnAliasNamesOneNodeAtATime)
{
    addLabel("first");
    const auto error = failure(R"({"op": "addDelay", "name": "D", "seconds": 1, "ref": "first"})");
    EXPECT_EQ(error.kind(), Kind::duplicateReference);
    EXPECT_EQ(std::string(error.what()), "The patch reference 'first' is already in use.");

    // The empty string is a valid alias, and aliases compare exactly.
    addLabel("");
    addLabel("First");
    EXPECT_EQ(references.table().size(), 3u);
    EXPECT_EQ(references.resolveNode("", graph), graph.nodes[1].id);
}

TEST_F(GraphPatchTest, NodeReferencesResolveThroughAliasesAndIdentifiersInEitherCase)
{
    const std::string id = addLabel("a");
    std::string lower = id;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });

    EXPECT_EQ(references.resolveNode("a", graph), last().id);
    EXPECT_EQ(references.resolveNode(id, graph), last().id);
    EXPECT_EQ(references.resolveNode(lower, graph), last().id);

    for (const std::string& reference : {std::string("b"), "{" + id + "}", std::string("7F8FAD5B-D9CB-469F-A165-70867728950E")}) {
        const auto error = errorOf<GraphAutomationError>([&] { references.resolveNode(reference, graph); });
        EXPECT_EQ(error.kind(), Kind::invalidReference);
        EXPECT_EQ(std::string(error.what()), "No graph object matches reference '" + reference + "'.");
    }
}

TEST_F(GraphPatchTest, ConnectionReferencesAreIdentifiersOnly)
{
    addLabel("a");
    addLabel("b");
    apply(R"({"op": "connect", "from": "a", "to": "b"})");
    const std::string connection = graph.connections.back().id.raw.toString();
    EXPECT_EQ(references.resolveConnection(connection, graph), graph.connections.back().id);

    // An alias is no connection reference, nor is a node's identifier.
    for (const std::string& reference : {std::string("a"), idOf(0)}) {
        const auto error = errorOf<GraphAutomationError>([&] { references.resolveConnection(reference, graph); });
        EXPECT_EQ(error.kind(), Kind::invalidReference) << reference;
    }
}

TEST_F(GraphPatchTest, RemovedNodesNoLongerResolveAndFreeTheirAlias)
{
    addLabel("gone");
    apply(R"({"op": "removeNode", "ref": "gone"})");
    EXPECT_TRUE(graph.nodes.empty());
    EXPECT_TRUE(references.table().empty());
    EXPECT_EQ(failure(R"({"op": "moveNode", "ref": "gone", "x": 1, "y": 1})").kind(), Kind::invalidReference);

    addLabel("gone");  // the alias may be taken again
    EXPECT_EQ(references.table().at("gone"), idOf(0));
}

}  // namespace
