#include "Core/NodeKind.h"

#include "TestJson.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrel;
using test::decode;
using test::decodeFailure;
using test::encode;

namespace {
const TriggerDescriptor noteOn = MidiDescriptor{0, 144, 60};
const char* noteOnJson = R"({"type":"midi","midi":{"sourceID":0,"status":144,"data1":60}})";
}  // namespace

TEST(NodeKind, ConstructorsClampButFilesKeepTheirValues)
{
    const SequenceTriggerDefinition sequence(noteOn, "Seq", 0, 0.02);
    EXPECT_EQ(sequence.iterations, 1);
    EXPECT_EQ(sequence.repeatDelay, 0.1);
    EXPECT_EQ(SequenceTriggerDefinition(noteOn, "Seq", 3, std::nan("")).repeatDelay, 0.1);

    const auto read = decode<SequenceTriggerDefinition>(std::string(R"({"trigger":)") + noteOnJson
                                                        + R"(,"name":"Seq","iterations":0,"repeatDelay":0.02})");
    EXPECT_EQ(read.iterations, 0);
    EXPECT_EQ(read.repeatDelay, 0.02);
    EXPECT_FALSE(read.appScope);
    EXPECT_FALSE(read.cancelTrigger);

    EXPECT_EQ(DelayDefinition(0, "Delay").delaySeconds, 0.001);
    EXPECT_EQ(decode<DelayDefinition>(R"({"delaySeconds":0,"name":"Delay"})").delaySeconds, 0);
    EXPECT_EQ(LabelDefinition("x", 9).fontSize, 12);

    const LabelDefinition label;
    EXPECT_EQ(label.text, "Label");
    EXPECT_EQ(label.fontSize, 16);
    EXPECT_EQ(label.name, "Label");
}

TEST(NodeKind, OptionalMembersAreLeftOutAndReadFromNull)
{
    const NodeKind trigger = TriggerDefinition{noteOn, "Trigger", std::nullopt};
    EXPECT_EQ(encode(trigger), std::string(R"({"type":"trigger","trigger":{"trigger":)") + noteOnJson
                                   + R"(,"name":"Trigger"}})");
    const auto nullScope = decode<TriggerDefinition>(std::string(R"({"trigger":)") + noteOnJson
                                                     + R"(,"name":"T","appScope":null})");
    EXPECT_FALSE(nullScope.appScope);

    const NodeKind scoped = TriggerDefinition{noteOn, "T", "org.kde.kate.desktop"};
    EXPECT_EQ(decode<NodeKind>(encode(scoped)).get<TriggerDefinition>()->appScope, "org.kde.kate.desktop");

    const SequenceTriggerDefinition sequence(noteOn, "S", 4, 0.25, "app", TriggerDescriptor(KeyCombo{53, 0}));
    const auto back = decode<NodeKind>(encode(NodeKind(sequence)));
    ASSERT_TRUE(back.get<SequenceTriggerDefinition>());
    EXPECT_EQ(back.get<SequenceTriggerDefinition>()->cancelTrigger, TriggerDescriptor(KeyCombo{53, 0}));
    EXPECT_EQ(back.get<SequenceTriggerDefinition>()->iterations, 4);
}

TEST(NodeKind, CycleDirectionText)
{
    using D = CycleTriggerDefinition::CycleDirection;
    EXPECT_EQ(CycleTriggerDefinition::parseDirection("Forward"), D::forward);
    EXPECT_EQ(CycleTriggerDefinition::parseDirection("Alternate"), D::alternate);
    EXPECT_FALSE(CycleTriggerDefinition::parseDirection("forward"));
    EXPECT_EQ((CycleTriggerDefinition{noteOn, "C"}).direction, D::forward);

    const auto cycle = decode<NodeKind>(std::string(R"({"type":"cycleTrigger","cycleTrigger":{"trigger":)")
                                        + noteOnJson + R"(,"name":"C","direction":"Backward"}})");
    EXPECT_EQ(cycle.get<CycleTriggerDefinition>()->direction, D::backward);
    EXPECT_EQ(encode(cycle), std::string(R"({"type":"cycleTrigger","cycleTrigger":{"trigger":)") + noteOnJson
                                 + R"(,"name":"C","direction":"Backward"}})");
}

TEST(NodeKind, EveryKindRoundTrips)
{
    const NodeKind kinds[] = {
        TriggerDefinition{noteOn, "Trigger"},
        CycleTriggerDefinition{noteOn, "Cycle", CycleTriggerDefinition::CycleDirection::alternate},
        SequenceTriggerDefinition(noteOn, "Sequence", 3, 0.75),
        ActionDefinition{OutputType::MidiCC{1, 7, 64}, "Action", {12, 4000000000u}},
        DelayDefinition(0.5, "Delay"),
        LabelDefinition("Hello", 20, "Note"),
    };
    for (const auto& kind : kinds) {
        const std::string text = encode(kind);
        const auto back = decode<NodeKind>(text);
        EXPECT_EQ(back.type(), kind.type());
        EXPECT_EQ(back.name(), kind.name());
        EXPECT_EQ(encode(back), text);
    }
    EXPECT_EQ(encode(NodeKind(DelayDefinition(0.5, "Delay"))),
              R"({"type":"delay","delay":{"delaySeconds":0.5,"name":"Delay"}})");
}

TEST(NodeKind, BrokenObjectsFail)
{
    for (const std::string& text : {
             std::string(R"({"type":"delay","action":{"delaySeconds":0.5,"name":"Delay"}})"),
             std::string(R"({"type":"Delay","delay":{"delaySeconds":0.5,"name":"Delay"}})"),
             std::string(R"({"type":"delay","delay":{"name":"Delay"}})"),
             std::string(R"({"type":"label","label":{"text":"x","name":"x"}})"),
             std::string(R"({"type":"action","action":{"output":{"type":"midiCC","midiChannel":1,"midiCCNumber":7},"name":"A"}})"),
             std::string(R"({"type":"action","action":{"output":{"type":"midiCC","midiChannel":1,"midiCCNumber":7},"name":"A","midiDestinations":[-1]}})"),
             std::string(R"({"type":"cycleTrigger","cycleTrigger":{"trigger":)") + noteOnJson
                 + R"(,"name":"C","direction":"forward"}})",
             std::string(R"({"type":"sequenceTrigger","sequenceTrigger":{"trigger":)") + noteOnJson
                 + R"(,"name":"S","iterations":1.5,"repeatDelay":0.5}})",
         }) {
        EXPECT_NE(decodeFailure<NodeKind>(text), "") << text;
    }
}

TEST(NodeKind, NameIsEveryDefinitionsTitle)
{
    NodeKind kind = DelayDefinition(1, "Wait");
    EXPECT_EQ(kind.name(), "Wait");
    kind.setName("Pause");
    EXPECT_EQ(kind.get<DelayDefinition>()->name, "Pause");
}
