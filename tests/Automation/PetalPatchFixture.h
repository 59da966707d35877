#pragma once

#include "Automation/PetalAutomationError.h"
#include "Automation/PetalPatchOperation.h"
#include "Automation/PetalPatchReferences.h"
#include "AutomationTestSupport.h"
#include "Core/Json/JsonWriter.h"
#include "Petal/Models/PetalDefinition.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vantrel::test {

// The Petal in scope, the reference table, and one operation at a time
// applied to them from its JSON.
class PetalPatchTest : public ::testing::Test {
protected:
    void apply(const std::string& operation) { read<PetalPatchOperation>(operation).apply(petal, references); }

    // Applies an operation that must fail, checks that it changed nothing and
    // returns its error.
    PetalAutomationError failure(const std::string& operation)
    {
        const std::string before = snapshot();
        const auto error = errorOf<PetalAutomationError>([&] { apply(operation); });
        EXPECT_EQ(snapshot(), before) << operation;
        return error;
    }

    std::string snapshot() const
    {
        std::string text = petal ? json::writeDocument(*petal) : std::string("none");
        for (const auto& [alias, id] : references.table()) text += "|" + alias + "=" + id;
        return text;
    }

    // A Petal of `leaves` empty leaves in scope, aliased "p".
    void create(int leaves = 6)
    {
        apply(R"({"op": "createPetal", "ref": "p", "name": "Test", "leafCount": )" + std::to_string(leaves) + "}");
    }

    PetalLeaf& leafAt(std::size_t index) { return petal->leaves.at(index); }
    const PetalModule& moduleAt(std::size_t index) { return leafAt(index).module; }

    std::optional<PetalDefinition> petal;
    PetalPatchReferences references;
};

}  // namespace vantrel::test
