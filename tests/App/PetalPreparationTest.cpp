#include "App/PetalPreparation.h"

#include "Engine/GraphEngine.h"
#include "Support/ManualScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace vantrel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

class PetalPreparationTest : public ::testing::Test {
protected:
    static GraphEngineServices services(Scheduler& scheduler)
    {
        GraphEngineServices s;
        s.scheduler = &scheduler;
        return s;
    }
    // A graph whose show-Petal actions name `petals`, with a key action beside them.
    static Graph showing(const std::vector<Uuid>& petals)
    {
        Graph graph("Petals");
        for (const Uuid& petal : petals)
            graph.nodes.emplace_back(ActionDefinition{OutputType::ShowPetal{petal}, "Show", {}}, Point{0, 0});
        graph.nodes.emplace_back(ActionDefinition{OutputType::Key{}, "Key", {}}, Point{0, 100});
        return graph;
    }

    test::ManualScheduler scheduler;
    GraphEngine engine{false, services(scheduler)};
    std::vector<std::vector<Uuid>> calls;
    PetalPreparation preparation{engine, scheduler, [this](const std::vector<Uuid>& ids) { calls.push_back(ids); }};
    const Uuid a = Uuid::random();
    const Uuid b = Uuid::random();
};

}  // namespace

TEST_F(PetalPreparationTest, StartPreparesWhatTheGraphNamesOnePetalPerTurnAndNothingBefore)
{
    engine.setGraph(showing({a, b}));
    scheduler.advance(5);
    EXPECT_THAT(calls, IsEmpty());  // start-up has not ended
    preparation.start();
    EXPECT_THAT(calls, IsEmpty());  // the window that has just painted is not held up
    scheduler.runPendingAtMost(1);
    ASSERT_EQ(calls.size(), 1u);  // one Petal, then the event loop turns
    scheduler.runPending();
    EXPECT_THAT(calls, UnorderedElementsAre(ElementsAre(a), ElementsAre(b)));
}

TEST_F(PetalPreparationTest, EditsThatNameAnotherPetalPrepareItOnceTheySettle)
{
    engine.setGraph(showing({a}));
    preparation.start();
    scheduler.runPending();
    calls.clear();

    // Edits that name the same Petals draw nothing.
    engine.setGraph(showing({a}));
    scheduler.advance(PetalPreparation::settleSeconds * 2);
    EXPECT_THAT(calls, IsEmpty());

    // A new Petal is drawn once the edits settle, only the new one, once.
    engine.setGraph(showing({a, b}));
    engine.setGraph(showing({b, a}));
    scheduler.runPending();
    EXPECT_THAT(calls, IsEmpty());
    scheduler.advance(PetalPreparation::settleSeconds);
    EXPECT_THAT(calls, ElementsAre(ElementsAre(b)));

    // A Petal taken out and put back is prepared again (it may have changed).
    engine.setGraph(showing({b}));
    scheduler.advance(PetalPreparation::settleSeconds);
    engine.setGraph(showing({a, b}));
    scheduler.advance(PetalPreparation::settleSeconds);
    EXPECT_THAT(calls, ElementsAre(ElementsAre(b), ElementsAre(a)));
}

TEST_F(PetalPreparationTest, AGraphNamingManyPetalsHasOnlySoManyDrawn)
{
    std::vector<Uuid> many;
    for (std::size_t i = 0; i < PetalPreparation::mostPrepared + 10; ++i) many.push_back(Uuid::random());
    engine.setGraph(showing(many));
    preparation.start();
    scheduler.runPending();
    ASSERT_EQ(calls.size(), PetalPreparation::mostPrepared);
    std::set<Uuid> drawn;
    for (const std::vector<Uuid>& call : calls) {
        ASSERT_EQ(call.size(), 1u);
        EXPECT_NE(std::find(many.begin(), many.end(), call.front()), many.end());
        drawn.insert(call.front());
    }
    EXPECT_EQ(drawn.size(), calls.size());  // none twice

    // Edits of such a graph that name no other Petal draw nothing more.
    calls.clear();
    engine.setGraph(showing(many));
    scheduler.advance(PetalPreparation::settleSeconds);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(PetalPreparationTest, AGraphWithoutPetalsPreparesNothing)
{
    engine.setGraph(showing({}));
    preparation.start();
    engine.setGraph(showing({}));
    scheduler.advance(PetalPreparation::settleSeconds * 2);
    EXPECT_THAT(calls, IsEmpty());
}
