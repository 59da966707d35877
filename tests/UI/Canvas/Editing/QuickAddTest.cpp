#include "UI/Canvas/Editing/QuickAdd.h"

#include "Core/Json/JsonWriter.h"
#include "Core/Storage/NodeDefaults.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

class QuickAddTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QSettings settings{folder.filePath("defaults.conf"), QSettings::IniFormat};
    NodeDefaults defaults{settings};
};

TEST_F(QuickAddTest, BuiltInDefinitionsWhenNothingIsStored)
{
    using T = NodeKind::Type;
    const std::pair<T, const char*> cases[] = {
        {T::trigger,
         R"({"type":"trigger","trigger":{"trigger":{"type":"gesture","gesture":{"gestureType":"Rotate Right","modifiers":0}},"name":"Rotate Gesture"}})"},
        {T::action,
         R"({"type":"action","action":{"output":{"type":"midiCC","midiChannel":1,"midiCCNumber":1},"name":"MIDI CC","midiDestinations":[]}})"},
        {T::delay, R"({"type":"delay","delay":{"delaySeconds":0.5,"name":"Delay"}})"},
        {T::label, R"({"type":"label","label":{"text":"Label","fontSize":16.0,"name":"Label"}})"},
        {T::cycleTrigger,
         R"({"type":"cycleTrigger","cycleTrigger":{"trigger":{"type":"gesture","gesture":{"gestureType":"Rotate Right","modifiers":0}},"name":"Cycle Trigger","direction":"Forward"}})"},
        {T::sequenceTrigger,
         R"({"type":"sequenceTrigger","sequenceTrigger":{"trigger":{"type":"gesture","gesture":{"gestureType":"Swipe Down","modifiers":0}},"name":"Sequence","iterations":2,"repeatDelay":0.5}})"},
    };
    for (const auto& [type, json] : cases) {
        const GraphNode node = QuickAdd::makeNode(type, {7, -3}, defaults);
        EXPECT_EQ(json::writeDocument(node.kind), json);
        EXPECT_EQ(node.position, (Point{7, -3}));
        EXPECT_TRUE(node.enabled);
    }
}

TEST_F(QuickAddTest, SetAsDefaultRoundTripsEveryKindWithItsName)
{
    using T = NodeKind::Type;
    const GraphNode stored[] = {
        GraphNode(TriggerDefinition{KeyCombo{3, 0x100000}, "Mine", std::string("org.app")}, {}),
        GraphNode(ActionDefinition{OutputType::TypeText{"hi", 9}, "Typing", {4}}, {}),
        GraphNode(DelayDefinition(2, "Two seconds"), {}),
        GraphNode(LabelDefinition("Note", 22, "My label"), {}),
        GraphNode(CycleTriggerDefinition{KeyCombo{1, 0}, "Cycler", CycleTriggerDefinition::CycleDirection::alternate,
                                         std::nullopt},
                  {}),
        GraphNode(SequenceTriggerDefinition(KeyCombo{2, 0}, "Seq", 5, 1.5), {}),
    };
    for (const auto& node : stored) {
        QuickAdd::storeAsDefault(node, defaults);
        const GraphNode made = QuickAdd::makeNode(node.kind.type(), {}, defaults);
        EXPECT_EQ(json::writeDocument(made.kind), json::writeDocument(node.kind));
        EXPECT_NE(made.id, node.id);
    }
    EXPECT_EQ(QuickAdd::makeNode(T::delay, {}, defaults).kind.get<DelayDefinition>()->delaySeconds, 2);
}

TEST_F(QuickAddTest, AnUnreadableStoredDefaultFallsBackToTheBuiltIn)
{
    settings.setValue("default_delay_node", QByteArray("{not json"));
    EXPECT_EQ(QuickAdd::makeNode(NodeKind::Type::delay, {}, defaults).kind.name(), "Delay");
}

TEST(QuickAddPlacementTest, MenuItemsUseTheContextClickElseTheirOffsetFromTheCentre)
{
    using T = NodeKind::Type;
    EXPECT_EQ(QuickAdd::menuViewPoint(T::action, Point{300, 250}, 1000, 800), (Point{300, 250}));
    const std::pair<T, Point> cases[] = {
        {T::trigger, {500, 400}}, {T::action, {720, 400}}, {T::delay, {610, 400}}, {T::label, {830, 400}},
    };
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(QuickAdd::menuViewPoint(type, std::nullopt, 1000, 800), expected) << NodeKind::typeName(type);
}

TEST(QuickAddPlacementTest, ThePointerIsPulledBackIntoTheViewAndDefaultsToItsCentre)
{
    EXPECT_EQ(QuickAdd::pointerViewPoint(std::nullopt, 600, 400), (Point{300, 200}));
    EXPECT_EQ(QuickAdd::pointerViewPoint(Point{-20, 50}, 600, 400), (Point{0, 50}));
    EXPECT_EQ(QuickAdd::pointerViewPoint(Point{700, 500}, 600, 400), (Point{600, 400}));
    EXPECT_EQ(QuickAdd::pointerViewPoint(Point{10, 20}, 600, 400), (Point{10, 20}));
}

TEST(QuickAddPlacementTest, KeyPlacementPutsAPortUnderThePointer)
{
    using T = NodeKind::Type;
    const std::pair<T, Point> cases[] = {
        {T::trigger, {-2, 70}},  {T::sequenceTrigger, {-2, 70}}, {T::action, {202, 70}},
        {T::cycleTrigger, {202, 70}}, {T::delay, {202, 70}},
    };
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(QuickAdd::keyPlacement(type, {100, 50}), expected) << NodeKind::typeName(type);
}

}  // namespace
}  // namespace vantrel::test
