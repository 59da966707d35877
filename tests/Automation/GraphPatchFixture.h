#pragma once

#include "Automation/GraphAutomationError.h"
#include "Automation/GraphPatchOperation.h"
#include "Automation/GraphPatchReferences.h"
#include "AutomationTestSupport.h"
#include "Core/Graph.h"
#include "Core/Json/JsonWriter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vantrel::test {

// A graph, an alias table and a way to apply one operation written as JSON.
class GraphPatchTest : public ::testing::Test {
protected:
    void apply(const std::string& operation) { read<GraphPatchOperation>(operation).apply(graph, references); }

    // Applies an operation that must fail, checks that it changed nothing and
    // returns its error.
    GraphAutomationError failure(const std::string& operation)
    {
        const std::string before = snapshot();
        const auto error = errorOf<GraphAutomationError>([&] { apply(operation); });
        EXPECT_EQ(snapshot(), before) << operation;
        return error;
    }

    std::string snapshot() const
    {
        std::string text = json::writeDocument(graph);
        for (const auto& [alias, id] : references.table()) text += "|" + alias + "=" + id;
        return text;
    }

    std::string idOf(std::size_t index) const { return graph.nodes.at(index).id.raw.toString(); }
    const GraphNode& last() const { return graph.nodes.back(); }

    // Adds a label node (an alias only when given) and returns its identifier text.
    std::string addLabel(const std::optional<std::string>& alias = std::nullopt)
    {
        apply(R"({"op": "addLabel", "text": "x")" + (alias ? R"(, "ref": ")" + *alias + "\"" : std::string()) + "}");
        return last().id.raw.toString();
    }

    Graph graph{"Patched"};
    GraphPatchReferences references;
};

}  // namespace vantrel::test
