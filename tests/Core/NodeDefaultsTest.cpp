#include "Core/Storage/NodeDefaults.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrel;

namespace {

class NodeDefaultsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QSettings settings{dir.filePath("Vantrel.conf"), QSettings::IniFormat};
    NodeDefaults defaults{settings};
};

const TriggerDescriptor key = KeyCombo{0, 0};

}  // namespace

TEST_F(NodeDefaultsTest, EmptyDefaultsLoadNothing)
{
    EXPECT_FALSE(defaults.loadDefaultTrigger());
    EXPECT_FALSE(defaults.loadDefaultAction());
    EXPECT_FALSE(defaults.loadDefaultDelay());
    EXPECT_FALSE(defaults.loadDefaultLabel());
    EXPECT_FALSE(defaults.loadDefaultCycleTrigger());
    EXPECT_FALSE(defaults.loadDefaultSequenceTrigger());
}

TEST_F(NodeDefaultsTest, SavedDefinitionsLoadBackAndReplaceEarlierOnes)
{
    defaults.saveDefault(ActionDefinition{OutputType::MidiCC{1, 7, 64}, "First", {3}});
    defaults.saveDefault(ActionDefinition{OutputType::MidiCC{2, 8, std::nullopt}, "Second", {5, 6}});
    const auto action = defaults.loadDefaultAction();
    ASSERT_TRUE(action);
    EXPECT_EQ(action->name, "Second");
    EXPECT_EQ(action->output, OutputType(OutputType::MidiCC{2, 8, std::nullopt}));
    EXPECT_EQ(action->midiDestinations, (std::vector<std::uint32_t>{5, 6}));

    defaults.saveDefault(LabelDefinition("Note", 30, "My label"));
    EXPECT_EQ(defaults.loadDefaultLabel()->fontSize, 30);

    defaults.saveDefault(CycleTriggerDefinition{key, "Cycle", CycleTriggerDefinition::CycleDirection::backward});
    EXPECT_EQ(defaults.loadDefaultCycleTrigger()->direction, CycleTriggerDefinition::CycleDirection::backward);

    // The bytes are the compact JSON of the definition under the kind's key.
    EXPECT_EQ(settings.value("default_label_node").toByteArray(),
              QByteArray(R"({"text":"Note","fontSize":30.0,"name":"My label"})"));
}

TEST_F(NodeDefaultsTest, StoredValuesSurviveANewSettingsObject)
{
    defaults.saveDefault(TriggerDefinition{key, "Saved trigger"});
    settings.sync();
    QSettings reopened(dir.filePath("Vantrel.conf"), QSettings::IniFormat);
    EXPECT_EQ(NodeDefaults(reopened).loadDefaultTrigger()->name, "Saved trigger");
}

TEST_F(NodeDefaultsTest, UnreadableEntriesLoadAsNoneAndStayStored)
{
    settings.setValue("default_delay_node", QByteArray(R"({"name":"Delay"})"));
    EXPECT_FALSE(defaults.loadDefaultDelay());
    EXPECT_EQ(settings.value("default_delay_node").toByteArray(), QByteArray(R"({"name":"Delay"})"));

    settings.setValue("default_trigger_node", QStringLiteral("not bytes"));
    EXPECT_FALSE(defaults.loadDefaultTrigger());

    settings.setValue("default_action_node", QByteArray("{broken"));
    EXPECT_FALSE(defaults.loadDefaultAction());
}

TEST_F(NodeDefaultsTest, SequenceDefaultsAreNotClampedOnLoad)
{
    settings.setValue("default_sequence_trigger_node",
                      QByteArray(R"({"trigger":{"type":"keyboard","keyboard":{"keyCode":0,"modifiers":0}},)"
                                 R"("name":"S","iterations":0,"repeatDelay":0.5})"));
    EXPECT_EQ(defaults.loadDefaultSequenceTrigger()->iterations, 0);
}

TEST_F(NodeDefaultsTest, AnUnwritableDefinitionKeepsTheEarlierOne)
{
    defaults.saveDefault(DelayDefinition(0.25, "Quarter"));
    DelayDefinition broken(1, "Broken");
    broken.delaySeconds = INFINITY;
    defaults.saveDefault(broken);
    EXPECT_EQ(defaults.loadDefaultDelay()->name, "Quarter");
}
