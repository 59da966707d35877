#include "Core/Json/JsonWriter.h"
#include "Infrastructure/PellorCSVImporter.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vantrel;

namespace {

constexpr const char* header = "label,x,kind,x,status,data1,min,max,key,mods,gesture,action,p1,p2\n";

// Imports `rows` (after the header) and returns the graph.
Graph imported(const std::string& rows, int expectedCount, Point origin = {200, 200})
{
    Graph graph;
    EXPECT_EQ(PellorCSVImporter::importCSV(header + rows, graph, origin), expectedCount) << rows;
    return graph;
}

const TriggerDefinition& triggerOf(const Graph& g, std::size_t row) { return *g.nodes[row * 2].kind.get<TriggerDefinition>(); }
const ActionDefinition& actionOf(const Graph& g, std::size_t row) { return *g.nodes[row * 2 + 1].kind.get<ActionDefinition>(); }

}  // namespace

TEST(PellorCSVImporter, NothingToImportLeavesTheGraphAlone)
{
    for (const char* text : {"", "only a header", "header\n\n\r\n", "Pad,,midi,,0x90,60,,,,,,midiNoteOn,1,100"}) {
        Graph graph("Mine");
        EXPECT_EQ(PellorCSVImporter::importCSV(text, graph), 0) << text;
        EXPECT_TRUE(graph.nodes.empty());
        EXPECT_TRUE(graph.connections.empty());
    }
}

TEST(PellorCSVImporter, WorkedRowWithQuotedFields)
{
    const Graph g = imported(R"("Pad 1, left",,midi,,0x90,60,,,,,,midiNoteOn,"2,64",100)" "\n", 1);
    EXPECT_EQ(triggerOf(g, 0).trigger, TriggerDescriptor(MidiDescriptor{0, 144, 60}));
    EXPECT_EQ(triggerOf(g, 0).name, "Pad 1, left");
    EXPECT_EQ(actionOf(g, 0).output, OutputType(OutputType::MidiNoteOn{2, 64, 100}));
    EXPECT_EQ(actionOf(g, 0).name, "Pad 1, left");
    EXPECT_TRUE(actionOf(g, 0).midiDestinations.empty());

    const Graph unlabelled = imported(R"(,,midi,,0x90,60,,,,,,midiNoteOn,"2,64",100)", 1);
    EXPECT_EQ(triggerOf(unlabelled, 0).name, "Note On 60 • Ch 1");
    EXPECT_EQ(actionOf(unlabelled, 0).name, "Note On 64");
}

TEST(PellorCSVImporter, RowsStackInAColumnWithoutGaps)
{
    const std::string row = ",,midi,,176,7,,,,,,midiCC,\"1,7\",\n";
    const Graph g = imported(row + " \t \r\n" + row + row, 3, {240, 500});
    ASSERT_EQ(g.nodes.size(), 6u);
    ASSERT_EQ(g.connections.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(g.nodes[i * 2].position, (Point{240, 500 + 110.0 * i}));
        EXPECT_EQ(g.nodes[i * 2 + 1].position, (Point{560, 500 + 110.0 * i}));
        EXPECT_EQ(g.connections[i].fromNode, g.nodes[i * 2].id);
        EXPECT_EQ(g.connections[i].toNode, g.nodes[i * 2 + 1].id);
        EXPECT_EQ(g.connections[i].fromPort, "out");
        EXPECT_EQ(g.connections[i].toPort, "in");
    }
    EXPECT_EQ(triggerOf(g, 0).name, "CC 7 • Ch 1");
}

TEST(PellorCSVImporter, LineEndingsOfEveryKind)
{
    const std::string row = ",,midi,,176,7,,,,,,midiCC,1,";
    for (const std::string sep : {"\n", "\r\n", "\r", "\u2028", "\u2029", "\u0085", "\f", "\v"}) {
        Graph graph;
        EXPECT_EQ(PellorCSVImporter::importCSV("header" + sep + row + sep + row, graph), 2);
    }
}

TEST(PellorCSVImporter, SkippedRows)
{
    for (const char* row : {
             ",,midi,,0x90,60,,",                          // 8 fields
             ",,midi,,0x90,60,,,,,",                       // no action kind
             ",,MIDI ,,0x90,60,,,,,,midiCC,1,",            // kind with a space
             ",,midi,,0x,60,,,,,,midiCC,1,",               // prefix alone
             ",,midi,,0x100,60,,,,,,midiCC,1,",
             ",,midi,,256,60,,,,,,midiCC,1,",
             ",,midi,,144,0x3C,,,,,,midiCC,1,",            // hexadecimal only for the status
             ",,midi,,144,60,,,,,,Key,1,0",
             ",,midi,,144,60,,,,,,openFinderPath,/tmp,",
             ",,midi,,144,60,,,,,,showPetal,x,",
             ",,midi,,144,60,,,,,,launchApp,,Name",
             ",,keyboard,,,,,,12,,,key,1,0",               // no modifiers
             ",,keyboard,,,,,,-1,0,,key,1,0",
             ",,gesture,,,,,,,0,Swipe left,key,1,0",
             ",,pedal,,144,60,,,,,,midiCC,1,",
             ",,midi,,144,60,,,,,,key,1,",                 // key action without modifiers
             ",,mouse,,,,,,9223372036854775808,0,,key,1,0",  // button number past 64 bits
             ",,keyboard,,,,,,65536,0,,key,1,0",
         }) {
        Graph graph;
        EXPECT_EQ(PellorCSVImporter::importCSV(std::string("h\n") + row, graph), 0) << row;
    }
}

TEST(PellorCSVImporter, TriggerKinds)
{
    const Graph g = imported(
        ",,MIDI,,0X90,60,abc,100,,,,midiCC,1,\n"
        ",,,,144,61,,,,,,midiCC,1,\n"
        ",,Keyboard,,,,,,12,1048576,,midiCC,1,\n"
        ",,mouse,,,,,,3,-0,,midiCC,1,\n"
        ",,gesture,,,,,,,131072,1-Finger Scroll Up,midiCC,1,\n"
        ",,midi,,0xC5,3,,,,,,midiCC,1,\n"
        ",,mouse,,,,,,-9223372036854775808,18446744073709551615,,midiCC,1,\n",
        7);
    EXPECT_EQ(triggerOf(g, 0).trigger, TriggerDescriptor(MidiDescriptor{0, 144, 60, std::nullopt, 100}));
    EXPECT_EQ(triggerOf(g, 1).trigger, TriggerDescriptor(MidiDescriptor{0, 144, 61}));
    EXPECT_EQ(triggerOf(g, 2).trigger, TriggerDescriptor(KeyCombo{12, 1048576}));
    EXPECT_EQ(triggerOf(g, 2).name, "Keyboard");
    EXPECT_EQ(triggerOf(g, 3).trigger, TriggerDescriptor(MouseTrigger{3, 0, 0}));
    EXPECT_EQ(triggerOf(g, 3).name, "Mouse");
    EXPECT_EQ(triggerOf(g, 4).name, "1-Finger Scroll Up");
    EXPECT_EQ(triggerOf(g, 5).name, "0xC5 • 03");
    EXPECT_FALSE(triggerOf(g, 0).appScope);
    EXPECT_EQ(triggerOf(g, 6).trigger.mouse()->buttonNumber, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(triggerOf(g, 6).trigger.mouse()->modifiers, std::numeric_limits<std::uint64_t>::max());
}

TEST(PellorCSVImporter, ActionKindsAndTheirDefaults)
{
    struct Case {
        std::string fields;  // fields 11 onwards
        OutputType output;
        std::string name;
    };
    const Case cases[] = {
        {"key,12,1048576", OutputType::Key{KeyCombo{12, 1048576}}, "Key"},
        {"typeText,", OutputType::TypeText{"", 5}, "Type Text"},
        {"typeText,hello", OutputType::TypeText{"hello", 5}, "Type Text"},
        {"typeText,\"say \"\"hi\"\"\",250", OutputType::TypeText{"say hi", 250}, "Type Text"},
        {"launchApp,org.kde.kate.desktop", OutputType::LaunchApp{"org.kde.kate.desktop", ""}, "Launch App"},
        {"launchApp,org.kde.kate.desktop,Kate", OutputType::LaunchApp{"org.kde.kate.desktop", "Kate"}, "Launch Kate"},
        {"mouseClick", OutputType::MouseClick{OutputType::MouseButton::left}, "Click Left"},
        {"mouseClick,Left", OutputType::MouseClick{OutputType::MouseButton::left}, "Click Left"},
        {"mouseClick,middle", OutputType::MouseClick{OutputType::MouseButton::middle}, "Click Middle"},
        {"mouseClickAtPosition,\"100.7,200\",\"right,131072\"",
         OutputType::MouseClickAtPosition{100.7, 200, OutputType::MouseButton::right, 131072}, "Click @(100,200) right"},
        {"mouseClickAtPosition,\"100, 200\"", OutputType::MouseClickAtPosition{100, 0, OutputType::MouseButton::left, 0},
         "Click @(100,0) left"},
        {"mouseClickAtPosition,\"inf,nan\"", OutputType::MouseClickAtPosition{0, 0, OutputType::MouseButton::left, 0},
         "Click @(0,0) left"},
        {"mouseClickAtPosition,\"1e999,-INFINITY\"",
         OutputType::MouseClickAtPosition{0, 0, OutputType::MouseButton::left, 0}, "Click @(0,0) left"},
        {"mouseClickAtPosition,\"-nan,12.5\"", OutputType::MouseClickAtPosition{0, 12.5, OutputType::MouseButton::left, 0},
         "Click @(0,12) left"},
        {"midiCC,5", OutputType::MidiCC{5, 1, std::nullopt}, "Send CC 1"},
        {"midiCC,\",7\"", OutputType::MidiCC{7, 1, std::nullopt}, "Send CC 1"},
        {"midiCC,\"1.9,64.7\",x", OutputType::MidiCC{1, 64, std::nullopt}, "Send CC 64"},
        {"midiCC,\"5,,64\",127", OutputType::MidiCC{5, 64, 127}, "Send CC 64"},
        {"midiCC,\"nan,300\"", OutputType::MidiCC{1, 1, std::nullopt}, "Send CC 1"},
        {"midiNoteOn", OutputType::MidiNoteOn{1, 60, std::nullopt}, "Note On 60"},
        {"midiNoteOff,\"3,62\",99", OutputType::MidiNoteOff{3, 62, std::nullopt}, "Note Off 62"},
        {"midiScrollWheelToCC,\"2,74\",524288", OutputType::MidiScrollWheelToCC{2, 74, 524288}, "Scroll→CC 74"},
        {"rotateGestureToCC,\"2,10\"", OutputType::RotateGestureToCC{2, 10, false}, "Rotate→CC 10"},
    };
    for (const auto& c : cases) {
        const Graph g = imported(",,midi,,144,60,,,,,," + c.fields, 1);
        if (g.nodes.size() != 2) continue;
        EXPECT_EQ(actionOf(g, 0).output, c.output) << c.fields;
        EXPECT_EQ(actionOf(g, 0).name, c.name) << c.fields;
    }
}

TEST(PellorCSVImporter, AFlowWithAnImportedClickPositionStillSaves)
{
    // An infinite or NaN position used to be stored, and then no save of the
    // flow could write it.
    const Graph g = imported(",,midi,,144,60,,,,,,mouseClickAtPosition,\"1e999,nan\"\n", 1);
    EXPECT_NO_THROW(json::writeDocument(g));
}

TEST(PellorCSVImporter, AppendsAfterExistingNodes)
{
    Graph graph;
    graph.nodes.emplace_back(LabelDefinition(), Point{0, 0});
    EXPECT_EQ(PellorCSVImporter::importCSV(std::string(header) + ",,midi,,144,60,,,,,,midiNoteOn,1,", graph), 1);
    ASSERT_EQ(graph.nodes.size(), 3u);
    EXPECT_EQ(graph.nodes[0].kind.type(), NodeKind::Type::label);
}
